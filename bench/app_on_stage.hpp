// The whole app, headless, on a stage of its own with default settings (ads on) and saves in
// a fresh temporary folder: what the benchmarks of real content start from.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/app.hpp"
#include "app/games.hpp"
#include "engine/core/game_container.hpp"
#include "platform/device/heap_limits.hpp"
#include "platform/modules/module_registry.hpp"
#include "platform/render/renderer.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey::bench {

class SavesFolder {
 public:
  SavesFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "latchkey-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~SavesFolder() { std::filesystem::remove_all(path_); }
  SavesFolder(const SavesFolder&) = delete;
  SavesFolder& operator=(const SavesFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline AppOptions headlessOptions(const SavesFolder& saves) {
  AppOptions options;
  options.headless = true;
  options.dataDir = saves.path().string();
  return options;
}

struct AppOnStage {
  AppOnStage() {
    registerGames(modules, {app.sound(), app.savesDir(), true});
    app.start();
  }

  // A player's tap on the menu's button for game 1, 2 or 3, and the load that follows.
  engine::GameContainer& open(int game) {
    runner.runText("tap gameMc.b" + std::to_string(game) + "\nwait 100\n", "open.txt");
    return *app.openGame();
  }
  void home() { runner.runText("tap /root.gameMc.home\nwait 100\n", "home.txt"); }
  void run(const std::string& script) { runner.runText(script, "bench.txt"); }

  // As the program's main does, before any thread starts.
  bool heapLimited = (limitHeapArenas(), true);
  SavesFolder saves;
  AppOptions options = headlessOptions(saves);
  ModuleRegistry modules;
  Scheduler scheduler;
  Stage stage{scheduler};
  App app{stage, scheduler, options, LATCHKEY_SOURCE_DIR, modules};
  Renderer renderer;
  ScriptRunner runner{stage, scheduler, renderer, [this]() -> Clip& { return app.scriptRoot(); }};
};

}  // namespace latchkey::bench
