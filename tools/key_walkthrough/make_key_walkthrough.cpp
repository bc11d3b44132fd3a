// Writes the twin of a walkthrough played with keys alone:
//   make_key_walkthrough WALKTHROUGH.txt TWIN.txt [app flags...]
// It plays the walkthrough headless, and each tap or drag it meets it does instead with the
// keys a player would press: Tab or Shift+Tab, whichever is shorter, until the focus is on
// what the tap would have touched, then Enter; a drag picks the item up with Enter, moves it
// with Tab to where it goes and lets go with Enter. Every other line is copied as it stands.
// Because it presses the keys as it writes them, the twin is known to play at the time it is
// written; the walkthrough tests play it again.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/app.hpp"
#include "app/app_script_commands.hpp"
#include "app/assets_dir.hpp"
#include "app/command_line.hpp"
#include "app/games.hpp"
#include "app/key_play.hpp"
#include "app/key_play_commands.hpp"
#include "platform/modules/module_registry.hpp"
#include "platform/render/renderer.hpp"
#include "platform/script/script_parser.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"
#include "platform/stage/touch_targets.hpp"

namespace latchkey {
namespace {

class Twin {
 public:
  Twin(ScriptRunner& runner, KeyPlay& keys, std::ostream& out)
      : runner_(runner), keys_(keys), out_(out) {}

  void key(const std::string& name) {
    out_ << "key " << name << '\n';
    keys_.key(name, true);
    keys_.key(name, false);
  }

  // Tabs the focus onto the clip, or onto the place that holds it.
  void focusOn(const Clip& wanted, const std::string& path) {
    if (!keys_.focus().shown()) key("Tab");
    keys_.focus().refresh();
    std::vector<Clip*> order = keys_.focus().order();
    // The place nearest the clip up its chain of parents: the clip itself when it is one.
    auto distance = [&](const Clip* place) {
      int up = 0;
      for (const Clip* c = &wanted; c; c = c->parent(), ++up)
        if (c == place) return up;
      return -1;
    };
    std::ptrdiff_t to = -1, from = -1;
    int nearest = -1;
    for (std::size_t i = 0; i < order.size(); ++i) {
      int d = distance(order[i]);
      if (d >= 0 && (nearest < 0 || d < nearest)) to = std::ptrdiff_t(i), nearest = d;
      if (order[i] == keys_.focus().focused()) from = std::ptrdiff_t(i);
    }
    if (to < 0) throw ScriptFailure("the focus cannot reach " + path);
    std::ptrdiff_t n = std::ptrdiff_t(order.size());
    std::ptrdiff_t ahead = from < 0 ? to + 1 : (to - from + n) % n;
    bool forward = ahead <= n - ahead;
    // Targets that move while the focus passes (an animation's) may shift the order a little:
    // it goes on the same way until the focus is there, once round at most.
    const Clip* target = order[std::size_t(to)];
    for (std::ptrdiff_t i = 0, steps = forward ? ahead : n - ahead; i < steps; ++i)
      key(forward ? "Tab" : "Shift+Tab");
    for (std::ptrdiff_t i = 0; i < n && keys_.focus().focused() != target; ++i)
      key(forward ? "Tab" : "Shift+Tab");
    if (keys_.focus().focused() != target) throw ScriptFailure("the focus did not reach " + path);
  }

  void tap(const std::string& path) {
    Clip& clip = runner_.resolve(path);
    if (path.rfind("item:", 0) == 0 && !isTarget(clip)) {
      // Scrolled out of the bar's window: the focus goes there and the bar scrolls.
      focusOn(clip, path);
      waitForTheBar();
      // Already focused before it scrolled away: Enter brings it back into view.
      if (!isTarget(clip)) {
        key("Return");
        waitForTheBar();
      }
    }
    // The clip itself when it takes touches, else what a touch on the middle of it reaches.
    Clip* reached = isTarget(clip) ? &clip : nullptr;
    if (!reached) {
      Rect shows = clip.visibleStageBounds();
      reached = touchTargetAt(runner_.stage(), shows.centre());
    }
    if (!reached) throw ScriptFailure("a touch on " + path + " reaches nothing");
    focusOn(*reached, path);
    key("Return");
  }

  void waitForTheBar() {
    out_ << "wait 600\n";
    runner_.runText("wait 600");
  }

  bool isTarget(const Clip& clip) {
    for (const TouchTarget& t : touchTargets(runner_.stage()))
      if (t.clip.get() == &clip) return true;
    return false;
  }

  void drag(const std::string& from, const std::string& to) {
    tap(from);
    if (!keys_.focus().carried()) throw ScriptFailure("Enter on " + from + " picked nothing up");
    focusOn(runner_.resolve(to), to);
    // What follows the pointer on each frame gets one frame to catch up before it is let go.
    out_ << "wait 50\n";
    runner_.runText("wait 50");
    key("Return");
  }

 private:
  ScriptRunner& runner_;
  KeyPlay& keys_;
  std::ostream& out_;
};

int run(const std::filesystem::path& in, const std::filesystem::path& outFile, int argc,
        char** argv) {
  AppOptions options;
  if (std::optional<int> exit = parseCommandLine(argc, argv, options)) return *exit;
  options.headless = true;
  Scheduler scheduler;
  Stage stage(scheduler);
  Renderer renderer;
  ModuleRegistry modules;
  App app(stage, scheduler, options, assetsDir(), modules);
  registerGames(modules, {app.sound(), app.savesDir(), !options.noAds});
  app.start();
  KeyPlay keys(app, stage, assetsDir());
  ScriptRunner runner(stage, scheduler, renderer, [&app]() -> Clip& { return app.scriptRoot(); });
  addAppCommands(runner, app);
  addKeyCommands(runner, keys);

  std::ifstream source(in);
  std::stringstream text;
  text << source.rdbuf();
  std::ostringstream out;
  out << "# Generated by make_key_walkthrough from " << in.filename().string()
      << ": its twin played with keys alone.\n";
  Twin twin(runner, keys, out);
  runner.addCommand("tap", {"tap PATH", {1}, [&](const ScriptArgs& a) { twin.tap(a[0]); }});
  runner.addCommand("drag",
                    {"drag FROM TO", {2}, [&](const ScriptArgs& a) { twin.drag(a[0], a[1]); }});
  std::istringstream lines(text.str());
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // The walkthrough's own banner names its generator, which did not write the twin.
    if (line.rfind("# Generated by ", 0) == 0) continue;
    if (number == 1 && line.rfind("# flags:", 0) == 0) {
      out << line << '\n';
      continue;
    }
    std::vector<ScriptLine> parsed = parseScript(line, in.string());
    bool pointer = !parsed.empty() && (parsed[0].words[0] == "tap" || parsed[0].words[0] == "drag");
    if (!pointer) out << line << '\n';
    for (ScriptLine& l : parsed) {
      l.number = number;
      try {
        runner.runLine(l);
      } catch (const std::exception& e) {
        // What was written so far is kept, to show where the keys went astray.
        std::cerr << e.what() << '\n';
        std::ofstream(outFile.string() + ".partial") << out.str();
        return 1;
      }
    }
  }
  std::ofstream(outFile) << out.str();
  return 0;
}

}  // namespace
}  // namespace latchkey

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_key_walkthrough WALKTHROUGH.txt TWIN.txt [app flags...]\n";
    return 2;
  }
  // The app's own flags follow the two files; the program name stays in front.
  std::vector<char*> rest{argv[0]};
  for (int i = 3; i < argc; ++i) rest.push_back(argv[i]);
  return latchkey::run(argv[1], argv[2], int(rest.size()), rest.data());
}
