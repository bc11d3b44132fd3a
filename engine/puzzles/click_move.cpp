// The click-move: one touch on a scene clip raises its variable and plays its animation.
#include "engine/core/game_container.hpp"

namespace latchkey::engine {
namespace {

HandlerKey clickMoveKey(GameContainer& game) {
  return HandlerKey::named(&game.clickMove, "Click_Move");
}

// The touched clip is the one that moves: a remembered clip may have left with its scene.
// `move` is the clip's own set-up, so that of two clips armed at once (a room showing two
// close-ups' clips) each raises its own variable.
void fireClickMove(GameContainer& game, const GameContainer::ClickMove& move, Clip& touched) {
  game.enablefalse();
  if (!move.sound.empty()) game.playsound(move.sound);
  game.setVar(move.variable, move.valueToWrite);
  touched.off(EventType::Touch, clickMoveKey(game));
  touched.gotoAndPlay(move.label);
}

}  // namespace

void GameContainer::Click_Movefun(Clip* clip, const std::string& variable, const std::string& label,
                                  const std::string& sound, int base) {
  if (!clip) return;
  clickMove = {clip->weak_from_this(), variable, base + 1, label, sound};
  clip->on(EventType::Touch, clickMoveKey(*this),
           [this, move = clickMove](Event& e) { fireClickMove(*this, move, *e.currentTarget); });
}

}  // namespace latchkey::engine
