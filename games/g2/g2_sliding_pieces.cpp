// "zoom62": four pieces on a board of sixty cells. A press picks a piece, a direction
// button sends it sliding cell by cell until the next cell that way is taken or off the
// board; the board is solved when each piece rests on its own target cell. Which cell lies
// next to which is the art's: each piece frame of a cell carries the markers `n1` to `n4`
// over its neighbours.
#include <cstdint>
#include <string>

#include "games/g2/g2_game.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey::g2 {

const std::vector<int> G2Game::puzz62farray{
    0,                             // no cell 0
    4, 1, 1, 1, 1, 1, 1, 5, 1, 1,  // q1 to q10
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // q11 to q20
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // q21 to q30
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // q31 to q40
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // q41 to q50
    1, 1, 2, 1, 1, 1, 1, 1, 1, 3,  // q51 to q60
};

namespace {

constexpr int kCells = 60;
constexpr int kDirections = 4;
constexpr int kEmptyCell = 1;
constexpr std::uint32_t kRed = 16711680;
constexpr double kFirstStepMs = 300;
constexpr double kStepMs = 300;
constexpr double kStepMsDirection4 = 200;

// Where each piece (by cell frame) must end.
struct Target {
  int cell;
  int frame;
};
constexpr Target kTargetLayout[]{{4, 2}, {5, 3}, {56, 4}, {57, 5}};

Clip* cell(Clip& board, int k) {
  return board.child("q" + std::to_string(k));
}

Clip* directionButton(Clip& board, int d) {
  return board.child("h" + std::to_string(d));
}

void clearGlows(Clip& board, char prefix, int count) {
  for (int k = 1; k <= count; ++k)
    if (Clip* c = board.child(prefix + std::to_string(k))) c->setGlow(std::nullopt);
}

// The markers only tell where the neighbours lie; shown, they would lie over the
// neighbouring cells and take the presses meant for them.
void hideMarkers(Clip& cell) {
  for (int d = 1; d <= kDirections; ++d)
    if (Clip* marker = cell.child("n" + std::to_string(d))) marker->setVisible(false);
}

// The whole module, not just the game timeline, so that nothing starts while a piece slides.
void moduleTakesInput(G2Game& game, bool takes) {
  game.clip()->setTakesInput(takes);
  game.clip()->setChildrenTakeInput(takes);
}

}  // namespace

void G2Game::strt62() {
  puzz62p1mc.reset();
  puzz62p1str.clear();
  puzz62p1str1.clear();
  puzz62glow = Glow{.inner = true, .colour = kRed};
  Clip* board = find("puzz62");
  puzz62 = board ? board->weak_from_this() : std::weak_ptr<Clip>{};
  if (!board) return;
  // A reset starts from a board without highlights, as on entry.
  clearGlows(*board, 'q', kCells);
  clearGlows(*board, 'h', kDirections);
  for (int k = 1; k <= kCells; ++k) {
    Clip* c = cell(*board, k);
    if (!c) continue;
    c->gotoAndStop(puzz62farray[std::size_t(k)]);
    hideMarkers(*c);
    c->setHandCursor(true);
    c->on(EventType::Press, this, &G2Game::puzz62strfun);
  }
}

void G2Game::puzz62strfun(Event& e) {
  Clip::Ptr board = puzz62.lock();
  if (!board) return;
  Clip* pressed = e.currentTarget;
  if (pressed->currentFrame() != kEmptyCell) {
    clearGlows(*board, 'q', kCells);
    pressed->setGlow(puzz62glow);
    puzz62p1mc = pressed->weak_from_this();
    puzz62p1str = pressed->name();
  }
  for (int d = 1; d <= kDirections; ++d)
    if (Clip* h = directionButton(*board, d)) {
      h->setHandCursor(true);
      h->on(EventType::Press, this, &G2Game::puzz62navfun);
    }
}

void G2Game::puzz62navfun(Event& e) {
  Clip::Ptr board = puzz62.lock();
  if (!board) return;
  Clip* pressed = e.currentTarget;
  clearGlows(*board, 'h', kDirections);
  pressed->setGlow(puzz62glow);
  if (puzz62p1str.empty()) return;
  puzz62p1str1 = pressed->name().substr(1);
  // Only the last choice made during the wait slides.
  services().scheduler.cancel(puzz62step);
  puzz62step =
      services().scheduler.after(services().scope, kFirstStepMs, [this] { puzz62movingFun(); });
}

void G2Game::puzz62movingFun() {
  puzz62step = 0;
  Clip::Ptr board = puzz62.lock();
  Clip::Ptr piece = puzz62p1mc.lock();
  // A reset during the wait has cleared the selection: nothing slides.
  Clip* marker = piece ? piece->child("n" + puzz62p1str1) : nullptr;
  if (!board || !marker) {
    moduleTakesInput(*this, true);
    return;
  }
  Clip* next = nullptr;
  for (int k = 1; k <= kCells && !next; ++k) {
    Clip* c = cell(*board, k);
    if (c && c->currentFrame() == kEmptyCell && c->overlaps(*marker)) next = c;
  }
  if (!next) {
    moduleTakesInput(*this, true);
    puzz62checky();
    return;
  }
  moduleTakesInput(*this, false);
  next->gotoAndStop(piece->currentFrame());
  hideMarkers(*next);
  piece->gotoAndStop(kEmptyCell);
  next->setGlow(puzz62glow);
  puzz62p1mc = next->weak_from_this();
  puzz62p1str = next->name();
  double wait = puzz62p1str1 == "4" ? kStepMsDirection4 : kStepMs;
  puzz62step = services().scheduler.after(services().scope, wait, [this] { puzz62movingFun(); });
}

void G2Game::puzz62checky() {
  Clip::Ptr board = puzz62.lock();
  if (!board) return;
  for (const Target& t : kTargetLayout) {
    Clip* c = cell(*board, t.cell);
    if (!c || c->currentFrame() != t.frame) return;
  }
  for (int k = 1; k <= kCells; ++k)
    if (Clip* c = cell(*board, k)) c->off(EventType::Press, this, &G2Game::puzz62strfun);
  puzzle1Solved62();
}

}  // namespace latchkey::g2
