// The click-move: one touch on a scene clip raises its variable and plays its animation.
#include "engine/game_container.hpp"

namespace latchkey::engine {
namespace {

HandlerKey clickMoveKey(GameContainer& game) {
  return HandlerKey::named(&game.clickMove, "Click_Move");
}

void fireClickMove(GameContainer& game) {
  GameContainer::ClickMove& move = game.clickMove;
  game.enablefalse();
  if (!move.sound.empty()) game.playsound(move.sound);
  game.setVar(move.variable, move.valueToWrite);
  move.clip->off(EventType::Touch, clickMoveKey(game));
  move.clip->gotoAndPlay(move.label);
}

}  // namespace

void GameContainer::Click_Movefun(Clip* clip, const std::string& variable, const std::string& label,
                                  const std::string& sound, int base) {
  clickMove = {clip, variable, base + 1, label, sound};
  clip->on(EventType::Touch, clickMoveKey(*this), [this](Event&) { fireClickMove(*this); });
}

}  // namespace latchkey::engine
