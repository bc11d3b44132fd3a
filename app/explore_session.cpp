/*
 * Feeds script lines to one app and reports the first broken rule. step() parses the text and runs
 * it, turning a thrown error into a fault, then check() looks at the game that is open. The two
 * share quietMs_: step() adds up waits and clears it on other commands, and check() reads it to
 * tell a short lock from a lasting one.
 */
#include "app/explore_session.hpp"

#include "app/app_script_commands.hpp"
#include "app/assets_dir.hpp"
#include "app/games.hpp"
#include "platform/script/script_numbers.hpp"
#include "platform/script/script_parser.hpp"

namespace latchkey {

ExploreSession::ExploreSession(const AppOptions& options, const GameRegistry& games)
    : app_(stage_, scheduler_, options, assetsDir(), modules_, games),
      runner_(stage_, scheduler_, renderer_, [this]() -> Clip& { return app_.scriptRoot(); }) {
  // The services come from app_ itself, so the module registry app_ was built with can only be
  // filled here, after its construction and ahead of start().
  registerGames(modules_, games, {app_.sound(), app_.savesDir(), !options.noAds});
  app_.start();
  addAppCommands(runner_, app_);
}

ExploreSession::~ExploreSession() {
  if (frame_) cairo_surface_destroy(frame_);
}

std::optional<ExploreFault> ExploreSession::step(const std::string& line) {
  std::vector<ScriptLine> parsed;
  try {
    parsed = parseScript(line, "explore");
  } catch (const std::exception& e) {
    return ExploreFault{"step", e.what(), ""};
  }
  for (ScriptLine& l : parsed) {
    // The count runs on across calls, so a message names the event's place in the whole run.
    l.number = ++lineNumber_;
    try {
      runner_.runLine(l);
    } catch (const std::exception& e) {
      // The finisher failing is a game that cannot be finished from here: a rule of its own.
      return ExploreFault{l.words.front() == "finish" ? "finish" : "step", e.what(), ""};
    }
    if (l.words.front() == "wait")
      quietMs_ += scriptNumber(l.words.at(1), "the time to wait");
    else
      quietMs_ = 0;
  }
  return check();
}

std::optional<ExploreFault> ExploreSession::check() {
  engine::GameContainer* game = app_.openGame();
  if (!game) return std::nullopt;
  if (std::optional<std::string> module = app_.openModuleName())
    if (std::optional<std::string> fault = app_.progressCheck().fault(*game, *module))
      return ExploreFault{"consistent", *fault, "expect consistent"};
  // "wait 3000" then "wait 2500" make 5500, past the 5000 limit; a tap between them would leave
  // only 2500.
  if (game->inputLocked() && quietMs_ >= kQuietMs)
    return ExploreFault{"unlocked",
                        "game input is still locked after " + std::to_string(int(quietMs_)) +
                            " ms with nobody touching the stage",
                        "expect unlocked"};
  return std::nullopt;
}

void ExploreSession::draw() {
  if (!frame_)
    frame_ =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(Stage::kWidth), int(Stage::kHeight));
  cairo_t* cr = cairo_create(frame_);
  renderer_.draw(stage_.root(), cr, int(Stage::kWidth), int(Stage::kHeight));
  cairo_destroy(cr);
}

}  // namespace latchkey
