// Board 61 of the fixture: three tiles to press in order. A wrong tile starts the board
// again; the third right one lights the board and, half a second later, solves it.
#include "platform/time/scheduler.hpp"
#include "tests/engine_game/fixture_game.hpp"

namespace latchkey::testing {
namespace {

constexpr int kTiles = 3;
constexpr double kSolvedPauseMs = 500;

}  // namespace

void FixtureGame::strt61() {
  nextTile_ = 1;
  Clip* board = find("puzz61");
  for (int n = 1; n <= kTiles; ++n) {
    Clip* tile = board->child("t" + std::to_string(n));
    tile->gotoAndStop(1);
    tile->on(EventType::Touch, HandlerKey::named(this, "tile"),
             [this, n](Event&) { pressTile(n); });
  }
}

void FixtureGame::pressTile(int tile) {
  if (nextTile_ > kTiles) return;  // solved: the board waits for its scene to move on
  if (tile != nextTile_) return strt61();
  find("puzz61")->child("t" + std::to_string(tile))->gotoAndStop(2);
  if (++nextTile_ <= kTiles) return;
  services().scheduler.after(services().scope, kSolvedPauseMs, [this] { puzzle1Solved61(); });
}

}  // namespace latchkey::testing
