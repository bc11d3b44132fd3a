// What G3's inspect views do beyond their scene rows: the torn clue of "iner6", and the knife
// lent to "iner2" and "iner3".
#include "games/g3/g3_game.hpp"

namespace latchkey::g3 {

// The torn clue counts as read once both halves are in hand: the one from `zm23` and the one
// from `zm25`, which needs "zoom24" seen.
void G3Game::iner6Handler() {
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
