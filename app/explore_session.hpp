// One run of the app as the explorer drives it: a fresh headless app on its own saves
// folder, taking one script line at a time and checking after each line what must always
// hold: the line ran without failing, the open game's memory and saves agree (see
// progress_check.hpp), and game input is not left locked once the clock has run a few
// seconds untouched.
#pragma once

#include <cairo.h>

#include <optional>
#include <string>

#include "app/app.hpp"
#include "app/command_line.hpp"
#include "app/game_registry.hpp"
#include "platform/modules/module_registry.hpp"
#include "platform/render/renderer.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey {

struct ExploreFault {
  std::string invariant;  // "step", "consistent", "unlocked" or "finish"
  std::string message;
  // The line a replay ends with to show the fault ("" when the step itself fails).
  std::string check;
};

class ExploreSession {
 public:
  // How long the clock runs untouched before locked input counts as stuck.
  static constexpr double kQuietMs = 5000;

  // options.dataDir is the saves folder.
  explicit ExploreSession(const AppOptions& options, const GameRegistry& games = shippedGames());
  ~ExploreSession();
  ExploreSession(const ExploreSession&) = delete;
  ExploreSession& operator=(const ExploreSession&) = delete;

  std::optional<ExploreFault> step(const std::string& line);
  // Renders one frame of the stage, as a window would show it.
  void draw();

  App& app() { return app_; }
  Stage& stage() { return stage_; }
  ScriptRunner& runner() { return runner_; }

 private:
  std::optional<ExploreFault> check();

  Scheduler scheduler_;
  Stage stage_{scheduler_};
  Renderer renderer_;
  ModuleRegistry modules_;
  App app_;
  ScriptRunner runner_;
  cairo_surface_t* frame_ = nullptr;
  double quietMs_ = 0;  // clock run by waits since the last line that was not a wait
  int lineNumber_ = 0;
};

}  // namespace latchkey
