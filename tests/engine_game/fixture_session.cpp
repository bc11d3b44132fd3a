/*
 * Builds a playable fixture game around a hand-driven stage and takes it down again. The
 * constructor gives the script runner its commands, lends the title loop and then opens the game;
 * the destructor closes it before deleting its saves. Closing drops only the module, while the
 * stage, the runner and the saves folder live on, so opening again resumes from the same saves.
 * The runner's callbacks look the game up at each call and so follow it across a reopening.
 */
#include "tests/engine_game/fixture_session.hpp"

#include <unistd.h>

#include <atomic>
#include <string>

#include "engine/script/script_commands.hpp"
#include "engine/sound/game_music.hpp"
#include "tests/engine_game/session_commands.hpp"

namespace latchkey::testing {
namespace {

// The process id keeps parallel test programs apart and the counter keeps sessions within one
// program apart, as in "-4321-0" and "-4321-1". Clearing the folder first removes leftovers of an
// earlier process that had the same id.
std::filesystem::path freshSavesDir() {
  static std::atomic<int> counter{0};
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("latchkey-engine-game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

FixtureSession::FixtureSession()
    : savesDir_(freshSavesDir()),
      context_{{stage_, scheduler_, browser_, LATCHKEY_SOURCE_DIR}, scope_},
      runner_(stage_, scheduler_, renderer_, [this]() -> Clip& { return defaultRoot(); }) {
  engine::addGameCommands(runner_, [this]() -> engine::GameContainer* { return game(); });
  addSessionCommands(runner_, *this);
  // Held by hostScope_, not scope_, because close() ends scope_ and the loop must still be there
  // for the next open().
  sound_.add(hostScope_, engine::kTitleLoop, [] { return Pcm{}; });
  open();
}

FixtureSession::~FixtureSession() {
  close();
  std::filesystem::remove_all(savesDir_);
}

FixtureGame* FixtureSession::game() const {
  // The cast holds because the factory in open() makes nothing but a FixtureGame.
  return module_ ? static_cast<FixtureGame*>(&module_->container()) : nullptr;
}

void FixtureSession::open() {
  engine::GameModuleServices services{sound_, savesDir_, false};
  module_ = std::make_unique<engine::GameModule>(
      context_, "tests/fixtures/engine_game", services,
      [](engine::EngineServices s) { return std::make_unique<FixtureGame>(std::move(s)); });
  stage_.root().addChild(module_->root());
}

// The module's scope ends first, so that nothing it started runs against a dying game.
void FixtureSession::close() {
  if (!module_) return;
  scope_.end();
  stage_.root().removeChild(module_->root().get());
  module_.reset();
}

void FixtureSession::backgroundAndBack() {
  if (!module_) throw ScriptFailure("no game is open");
  sound_.stopAll();
  module_->resumeAfterPause();
}

Clip& FixtureSession::defaultRoot() {
  if (!module_) throw ScriptFailure("no game is open");
  return *game()->gameMc;
}

std::string FixtureSession::failureOf(std::string_view script) {
  try {
    runner_.runText(script, "walk.txt");
  } catch (const ScriptError& e) {
    return e.what();
  }
  return "";
}

}  // namespace latchkey::testing
