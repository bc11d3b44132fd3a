// "zoom61": thirty-six tiles, each turned one frame on by a click and round from its last
// frame to frame 1. The board is solved when every tile shows frame 1 at once.
#include <string>

#include "games/g2/g2_game.hpp"

namespace latchkey::g2 {

const std::vector<int> G2Game::puzz61frmArr2{
    0,                 // no tile 0
    2, 3, 4, 2, 3, 4,  // n1 to n6
    2, 3, 4, 2, 3, 4,  // n7 to n12
    2, 3, 4, 2, 3, 4,  // n13 to n18
    2, 3, 4, 2, 3, 4,  // n19 to n24
    2, 3, 4, 2, 3, 4,  // n25 to n30
    2, 3, 4, 2, 3, 4,  // n31 to n36
};

namespace {

constexpr int kTiles = 36;
constexpr int kRightFrame = 1;

Clip* tile(Clip& board, int k) {
  return board.child("n" + std::to_string(k));
}

}  // namespace

void G2Game::strt61() {
  Clip* board = find("puzz61");
  puzz61 = board ? board->weak_from_this() : std::weak_ptr<Clip>{};
  if (!board) return;
  for (int k = 1; k <= kTiles; ++k) {
    Clip* t = tile(*board, k);
    if (!t) continue;
    t->gotoAndStop(puzz61frmArr2[std::size_t(k)]);
    t->setHandCursor(true);
    t->on(EventType::Touch, this, &G2Game::puzz61fun2);
  }
}

void G2Game::puzz61fun2(Event& e) {
  Clip* t = e.currentTarget;
  t->gotoAndStop(t->currentFrame() == t->totalFrames() ? kRightFrame : t->currentFrame() + 1);
  puzz61CheckFun();
}

void G2Game::puzz61CheckFun() {
  Clip::Ptr board = puzz61.lock();
  if (!board) return;
  for (int k = 1; k <= kTiles; ++k) {
    Clip* t = tile(*board, k);
    if (!t || t->currentFrame() != kRightFrame) return;
  }
  for (int k = 1; k <= kTiles; ++k)
    tile(*board, k)->off(EventType::Touch, this, &G2Game::puzz61fun2);
  puzzle1Solved61();
}

}  // namespace latchkey::g2
