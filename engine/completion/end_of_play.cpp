// The end of play, shared by every game's last end action.
#include "engine/core/game_container.hpp"

namespace latchkey::engine {
namespace {

constexpr double kEndOfPlayWaitMs = 1000;

void finishPlay(GameContainer& game) {
  game.removel();
  game.enabletrue();
  game.goToScene("cong");
}

}  // namespace

void GameContainer::endOfPlay() {
  if (!config_.endOfPlayWaits) return finishPlay(*this);
  enablefalse();
  services_.scheduler.after(services_.scope, kEndOfPlayWaitMs, [this] { finishPlay(*this); });
}

}  // namespace latchkey::engine
