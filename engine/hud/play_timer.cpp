// The game's own play clock: one tick a second while not paused, shown as minutes and
// seconds on the HUD and written through to the store.
#include "engine/core/game_container.hpp"

namespace latchkey::engine {
namespace {

std::string twoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

void GameContainer::timerfun() {
  if (pausevar) return;
  ++timeCount;
  sharedobj->setInteger("timeCount", timeCount);
  if (Clip* text = mcGamePlayUI ? mcGamePlayUI->child("timeText") : nullptr)
    text->setText(timeText(timeCount));
}

std::string GameContainer::timeText(int seconds) {
  return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace latchkey::engine
