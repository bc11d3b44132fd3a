// The inspect views opened by pressing an item in the bar. They neither record the scene nor
// change the back target: play resumes where the view was opened from.
#include "games/g3/g3_game.hpp"

namespace latchkey::g3 {

void G3Game::iner1Handler() {
  bindSceneClip("in1");
}

void G3Game::iner2Handler() {
  bindSceneClip("in2");
}

void G3Game::iner3Handler() {
  bindSceneClip("in3");
}

void G3Game::iner4Handler() {
  // Looking at the colour plate is the clue of the `zm20` lock.
  setVar("puzzle48", 1);
}

void G3Game::iner5Handler() {
  bindSceneClip("in5");
}

void G3Game::iner6Handler() {
  showTornClue();
}

void G3Game::iner7Handler() {
  bindSceneClip("in7");
}

void G3Game::iner8Handler() {
  // Looking at this clue paper is the clue of the `zm36` buttons.
  setVar("puzzle52", 1);
}

// The torn clue counts as read once both halves are in hand: the one from `zm23` and the one
// from `zm25`, which needs "zoom24" seen.
void G3Game::showTornClue() {
  bool first = var("puzzle23") >= 2;
  bool second = var("puzzle24") >= 1;
  if (first && second) {
    setVar("puzzle50", 1);
    return;
  }
  Clip* halves = find("in6");
  if (!halves) return;
  if (Clip* half = halves->child("i1")) half->setVisible(first);
  if (Clip* half = halves->child("i2")) half->setVisible(second);
}

// The knife is lent to "iner2" and "iner3": it comes back to its slot after the first use
// and leaves the bar after the second, in either order.
void G3Game::lendKnife() {
  if (var("i19_hit") >= 1 && var("i19_hit1") >= 1)
    visiblefalse(19);
  else
    visibletrue(19);
}

}  // namespace latchkey::g3
