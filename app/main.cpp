// The latchkey program: the launcher on the stage, shown in a window or driven headless.
#include <iostream>
#include <optional>

#include "app/command_line.hpp"
#include "app/data_dir.hpp"
#include "launcher/launcher.hpp"
#include "platform/device/window_shell.hpp"
#include "platform/render/renderer.hpp"
#include "platform/script/script_file.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"

int main(int argc, char** argv) {
  using namespace latchkey;
  AppOptions options;
  if (std::optional<int> exit = parseCommandLine(argc, argv, options)) return *exit;

  Scheduler scheduler;
  Stage stage(scheduler);
  Renderer renderer;
  std::optional<launcher::Launcher> launcher;
  try {
    launcher.emplace(stage, scheduler, dataDir());
  } catch (const std::exception& e) {
    std::cerr << "latchkey: " << e.what() << '\n';
    return 2;
  }

  if (!options.headless) return runWindow(stage, scheduler, renderer, {});
  if (options.script.empty()) return 0;
  // Paths in scripts start inside the launcher's own root, where its gameMc lives.
  ScriptRunner runner(stage, scheduler, renderer,
                      [&launcher]() -> Clip& { return launcher->root(); });
  return runScriptFile(runner, options.script, std::cerr);
}
