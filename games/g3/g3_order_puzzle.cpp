// "zoom62": nine buttons to be pressed in order. A pressed button stays down; a wrong press
// starts the order over and, a moment later, lets every button up again.
#include <cstdlib>
#include <string>

#include "engine/puzzles/puzzle_board.hpp"
#include "games/g3/g3_game.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey::g3 {

// Slot 0 is padding that is never compared, because puzz62count starts at 1. The count is thus the
// index of the next expected button, and it equals the table's size, 10, once all nine have been
// pressed.
const std::vector<int> G3Game::puzz62frmarr{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

namespace {

constexpr int kButtons = 9;
constexpr double kButtonsUpMs = 300;
constexpr double kSolvedDelayMs = 500;

Clip* button(G3Game& game, int n) {
  return engine::boardPart(game, "puzz62", "q", n);
}

}  // namespace

void G3Game::strt62() {
  startpuzz621();
}

// Resets the board to its opening state, buttons up and count at 1, before listening for presses.
// Missing clips are skipped.
void G3Game::startpuzz621() {
  if (Clip* board = find("puzz62")) board->stop();
  if (Clip* light = engine::boardPart(*this, "puzz62", "l1")) light->gotoAndStop(1);
  puzz62count = 1;
  for (int n = 1; n <= kButtons; ++n) {
    Clip* b = button(*this, n);
    if (!b) continue;
    b->gotoAndStop(1);
    b->on(EventType::Press, this, &G3Game::puzz62listenfun1);
  }
}

void G3Game::puzz62listenfun1(Event& e) {
  Clip* pressed = e.currentTarget;
  // The digits after the first character are the button's number, so "q7" gives 7. A one-letter
  // name gives 0, which matches no expected entry.
  int n = pressed->name().size() > 1 ? std::atoi(pressed->name().c_str() + 1) : 0;
  pressed->gotoAndStop(2);
  if (puzz62count < int(puzz62frmarr.size()) && n == puzz62frmarr[std::size_t(puzz62count)]) {
    ++puzz62count;
    puzz62checkans();
    return;
  }
  // The wrong press itself doesn't count as a new start: after 1, 2, 1 the player must press 1
  // again.
  puzz62count = 1;
  services().scheduler.after(services().scope, kButtonsUpMs, [this] {
    for (int k = 1; k <= kButtons; ++k)
      if (Clip* b = button(*this, k)) b->gotoAndStop(1);
  });
}

void G3Game::puzz62checkans() {
  if (puzz62count != int(puzz62frmarr.size())) return;
  // Listeners go before the delayed finish is scheduled, so further presses can't reach the
  // handler and schedule it twice.
  for (int n = 1; n <= kButtons; ++n)
    if (Clip* b = button(*this, n)) b->off(EventType::Press, this, &G3Game::puzz62listenfun1);
  if (Clip* light = engine::boardPart(*this, "puzz62", "l1")) light->gotoAndStop(2);
  services().scheduler.after(services().scope, kSolvedDelayMs, [this] { puzzle1Solved62(); });
}

}  // namespace latchkey::g3
