/*
 * Takes the program from its arguments to its exit status. After parsing, a run goes one of three
 * ways: the explorer, which builds nothing here, a window, or a headless start with an optional
 * script. The last two share one setup, in which the games are registered after the app is built
 * and before it starts. Failures to start are told on stderr and end with status 2.
 */
#include "app/program.hpp"

#include <filesystem>
#include <iostream>
#include <optional>

#include "app/app.hpp"
#include "app/app_script_commands.hpp"
#include "app/assets_dir.hpp"
#include "app/command_line.hpp"
#include "app/explorer.hpp"
#include "app/games.hpp"
#include "app/key_play.hpp"
#include "app/key_play_commands.hpp"
#include "platform/device/display_check.hpp"
#include "platform/device/heap_limits.hpp"
#include "platform/device/window_shell.hpp"
#include "platform/modules/module_registry.hpp"
#include "platform/render/renderer.hpp"
#include "platform/script/script_file.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey {

int runProgram(int argc, char** argv, const GameRegistry& games) {
  // Has to come before any thread starts.
  limitHeapArenas();
  AppOptions options;
  // Any value ends the run, a status of 0 included; only an empty result carries on.
  if (std::optional<int> exit = parseCommandLine(argc, argv, options, games)) return *exit;
  if (options.explore) {
    try {
      return explore(options, std::cout, std::cerr, games);
    } catch (const std::exception& e) {
      std::cerr << "latchkey: " << e.what() << '\n';
      return 2;
    }
  }
  // Before the app opens sound, so that a start without a display says only this.
  if (!options.headless && !displayAvailable()) {
    std::cerr << "latchkey: no display available (set DISPLAY, or use --headless)\n";
    return 2;
  }

  // Locals are destroyed in reverse, so the key play goes before the app, and the app before the
  // stage, scheduler and modules it was given. Keep this order.
  Scheduler scheduler;
  Stage stage(scheduler);
  Renderer renderer;
  ModuleRegistry modules;
  bool gameFailedToLoad = false;
  modules.onLoadFailure([&](const std::string&, const std::string&) { gameFailedToLoad = true; });
  std::filesystem::path assets;
  try {
    assets = assetsDir();
  } catch (const AssetsDirError& e) {
    std::cerr << "latchkey: " << e.what() << '\n';
    return 2;
  }
  App app(stage, scheduler, options, assets, modules, games);
  // The games take the app's sound service and saves folder, so they cannot be registered before
  // it exists.
  registerGames(modules, games, {app.sound(), app.savesDir(), !options.noAds});
  // Optional so that it can be built inside the try, after the start, and still live on for the
  // window or the script.
  std::optional<KeyPlay> keys;
  try {
    app.start();
    keys.emplace(app, stage, assets);
  } catch (const std::exception& e) {
    std::cerr << "latchkey: " << e.what() << '\n';
    return 2;
  }

  if (!options.headless) {
    WindowOptions window;
    window.fullscreen = options.fullscreen;
    window.onActivate = [&app] { app.activate(); };
    window.onDeactivate = [&app] { app.deactivate(); };
    window.onKey = [&keys](std::string_view name, bool down) { keys->key(name, down); };
    window.onButton = [&keys](std::string_view name, bool down) { keys->button(name, down); };
    return runWindow(stage, scheduler, renderer, window);
  }
  if (options.script.empty()) return 0;
  ScriptRunner runner(stage, scheduler, renderer, [&app]() -> Clip& { return app.scriptRoot(); });
  addAppCommands(runner, app);
  addKeyCommands(runner, *keys);
  // A script that passes with status 0 ends as 1 if a game failed to load; a status other than 0
  // is kept as it is.
  int status = runScriptFile(runner, options.script, std::cerr);
  // The failed load has said why on stderr already; the run did not do what it was to do.
  return status == 0 && gameFailedToLoad ? 1 : status;
}

}  // namespace latchkey
