// The app started as a player starts it (the launcher in a window, default settings), which
// tells the benchmark through the pipe named on its command line once the first menu frame
// is on the screen, and then closes.
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>

#include "app/app.hpp"
#include "app/assets_dir.hpp"
#include "app/games.hpp"
#include "platform/device/display_check.hpp"
#include "platform/device/window_shell.hpp"
#include "platform/modules/module_registry.hpp"
#include "platform/render/renderer.hpp"
#include "platform/stage/stage.hpp"

int main(int argc, char** argv) {
  using namespace latchkey;
  if (argc != 3) return 2;
  const int pipe = std::atoi(argv[1]);
  if (!displayAvailable()) return 2;
  AppOptions options;
  options.dataDir = argv[2];
  Scheduler scheduler;
  Stage stage(scheduler);
  Renderer renderer;
  ModuleRegistry modules;
  App app(stage, scheduler, options, assetsDir(), modules);
  registerGames(modules, {app.sound(), app.savesDir(), !options.noAds});
  app.start();
  WindowOptions window;
  window.onFramePresented = [pipe] {
    static bool told = false;
    if (told) return;
    told = true;
    char done = 1;
    if (write(pipe, &done, 1) != 1) std::exit(1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  };
  return runWindow(stage, scheduler, renderer, window);
}
