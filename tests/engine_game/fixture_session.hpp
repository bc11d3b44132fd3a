// The fixture game loaded as the app loads a game: a module made by the engine's game
// module from tests/fixtures/engine_game, shown on a stage whose clock is advanced by hand,
// with sounds and opened pages recorded and a saves folder of its own. A script runner with
// the engine's commands drives it; `restart` closes the game and opens it again on the
// same saves, as a player who quits and comes back.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_module.hpp"
#include "platform/render/renderer.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/sound/recording_sound_service.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/web/recording_browser.hpp"
#include "tests/engine_game/fixture_game.hpp"

namespace latchkey::testing {

class FixtureSession {
 public:
  FixtureSession();
  ~FixtureSession();
  FixtureSession(const FixtureSession&) = delete;
  FixtureSession& operator=(const FixtureSession&) = delete;

  // Null while no game is open.
  FixtureGame* game() const;
  void open();
  void close();
  // The app went to the background and the host lowered its pause cover again: every sound
  // stopped, then the game was told that play goes on.
  void backgroundAndBack();

  ScriptRunner& runner() { return runner_; }
  // Runs the script as "walk.txt": the message it stopped with, or "" when it ran clean.
  std::string failureOf(std::string_view script);
  const std::filesystem::path& savesDir() const { return savesDir_; }
  const RecordingSoundService& sound() const { return sound_; }
  const RecordingBrowser& browser() const { return browser_; }

 private:
  Clip& defaultRoot();

  std::filesystem::path savesDir_;
  Scheduler scheduler_;
  Stage stage_{scheduler_};
  Renderer renderer_;
  RecordingSoundService sound_;
  RecordingBrowser browser_;
  Scope scope_{scheduler_};
  // The host's own sounds: it lends the games their title loop, as the app does.
  Scope hostScope_{scheduler_};
  ModuleContext context_;
  std::unique_ptr<engine::GameModule> module_;
  ScriptRunner runner_;
};

}  // namespace latchkey::testing
