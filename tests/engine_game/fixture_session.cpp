#include "tests/engine_game/fixture_session.hpp"

#include <string>

#include "engine/script/script_commands.hpp"
#include "engine/sound/game_music.hpp"
#include "tests/engine_game/session_commands.hpp"

namespace latchkey::testing {

FixtureSession::FixtureSession()
    : context_{{stage_, scheduler_, browser_, LATCHKEY_SOURCE_DIR}, scope_},
      runner_(stage_, scheduler_, renderer_, [this]() -> Clip& { return defaultRoot(); }) {
  engine::addGameCommands(runner_, [this]() -> engine::GameContainer* { return game(); });
  addSessionCommands(runner_, *this);
  sound_.add(hostScope_, engine::kTitleLoop, [] { return Pcm{}; });
  open();
}

FixtureSession::~FixtureSession() {
  close();
}

FixtureGame* FixtureSession::game() const {
  return module_ ? static_cast<FixtureGame*>(&module_->container()) : nullptr;
}

void FixtureSession::open() {
  engine::GameModuleServices services{sound_, saves_.path(), false};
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
