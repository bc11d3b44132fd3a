/*
 * Lets a script check and drive the running app. An expectation passes by returning and fails by
 * throwing ScriptFailure with the reason; a command calls straight into the app's own method. The
 * lambdas registered on the runner hold only a pointer to the app and look up its state when they
 * run, so they still work after a restart or rewind has replaced the launcher and its games.
 */
#include "app/app_script_commands.hpp"

#include <string>

#include "app/app.hpp"
#include "app/progress_check.hpp"
#include "app/store_expectation.hpp"
#include "engine/finisher/reachable_point.hpp"
#include "engine/script/script_commands.hpp"
#include "platform/script/script_line.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey {
namespace {

// The wanted text may be any part of any address opened so far, so an earlier match still counts
// after later ones. With a real browser the list is empty and this fails.
void expectUrl(const App& app, const std::string& wanted) {
  std::vector<std::string> opened = app.openedAddresses();
  for (const std::string& url : opened)
    if (url.find(wanted) != std::string::npos) return;
  if (opened.empty()) throw ScriptFailure("no address was opened");
  throw ScriptFailure("no opened address contains \"" + wanted + "\"; the last was \"" +
                      opened.back() + "\"");
}

// A module can be open without being an engine game; openGame is then null and this fails as if
// nothing were open.
void expectConsistent(App& app) {
  engine::GameContainer* game = app.openGame();
  std::optional<std::string> module = app.openModuleName();
  if (!game || !module) throw ScriptFailure("no game is open");
  if (std::optional<std::string> fault = app.progressCheck().fault(*game, *module))
    throw ScriptFailure(*fault);
}

// Returns whether a tap was sent, not whether the clip reacted to it. A null clip, as from a
// failed find, counts as out of reach.
bool tapWhereReached(ScriptRunner& runner, Clip* clip) {
  std::optional<Point> at =
      clip ? engine::reachablePoint(runner.stage(), *clip, false) : std::nullopt;
  if (!at) return false;
  runner.stage().pointerMove(*at);
  runner.stage().pointerDown(*at);
  runner.stage().pointerUp(*at);
  return true;
}

// What the app lays over a game, cleared as a player clears it: back to the front, the house
// interstitial closed by its "X", then the launcher's pause panel lowered by its back button.
bool clearAppCover(ScriptRunner& runner, App& app) {
  // One call clears at most one cover: an inactive app is only activated here, and what lies under
  // that is left for another call.
  if (!app.active()) {
    app.activate();
    return true;
  }
  launcher::Launcher* launcher = app.launcher();
  // A game run alone has no launcher, so there is no interstitial or pause panel to look for.
  if (!launcher) return false;
  if (tapWhereReached(runner, launcher->root().find("houseInterstitial.btnClose"))) return true;
  return launcher->pausePanel().paused() &&
         tapWhereReached(runner, launcher->root().find("pauseMclip.back_btn"));
}

}  // namespace

void addAppCommands(ScriptRunner& runner, App& app) {
  // The lambdas copy this pointer and run later, so the app must outlive the commands on the
  // runner.
  App* a = &app;
  runner.addExpectation(
      "url", {"expect url TEXT", {1}, [a](const ScriptArgs& args) { expectUrl(*a, args[0]); }});
  runner.addExpectation("store", {"expect store KEY VALUE", {2}, [a](const ScriptArgs& args) {
                                    expectStoreValue(a->savesDir(), a->openModuleName(), args[0],
                                                     args[1]);
                                  }});
  runner.addExpectation("playing", {"expect playing NAME", {1}, [a](const ScriptArgs& args) {
                                      if (!a->sound().playingSound(args[0]))
                                        throw ScriptFailure(args[0] + " is not playing");
                                    }});
  runner.addExpectation("silent", {"expect silent NAME", {1}, [a](const ScriptArgs& args) {
                                     if (a->sound().playingSound(args[0]))
                                       throw ScriptFailure(args[0] + " is playing");
                                   }});
  runner.addExpectation(
      "consistent", {"expect consistent", {0}, [a](const ScriptArgs&) { expectConsistent(*a); }});
  // The game is passed as a lookup, since a restart or rewind destroys the one open now.
  engine::addGameCommands(runner, [a] { return a->openGame(); },
                          {[a](ScriptRunner& r) { return clearAppCover(r, *a); }});
  runner.addCommand("deactivate", {"deactivate", {0}, [a](const ScriptArgs&) { a->deactivate(); }});
  runner.addCommand("activate", {"activate", {0}, [a](const ScriptArgs&) { a->activate(); }});
  runner.addCommand("restart", {"restart", {0}, [a](const ScriptArgs&) { a->restart(); }});
  runner.addCommand("checkpoint", {"checkpoint", {0}, [a](const ScriptArgs&) { a->checkpoint(); }});
  runner.addCommand("rewind", {"rewind", {0}, [a](const ScriptArgs&) { a->rewind(); }});
}

}  // namespace latchkey
