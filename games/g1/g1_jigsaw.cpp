// "zoom62": nineteen pieces, each dragged onto its own slot; a piece that misses goes home.
#include "engine/puzzles/puzzle_board.hpp"
#include "games/g1/g1_game.hpp"
#include "games/g1/g1_tables.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey::g1 {
namespace {

// Doubles as the unfilled mark: z62checkans takes a slot with alpha below 1 as still empty, so
// this must stay under 1.
constexpr double kEmptySlotAlpha = 0.1;
constexpr double kSolvedDelayMs = 100;

Clip* part(engine::GameContainer& game, const char* kind, int k) {
  return engine::boardPart(game, "puzz62", kind, k);
}

}  // namespace

// Index 0 gets a filler entry so that the positions pushed by z62listen land on 1 to 19. Running
// this again records afresh from wherever the pieces then stand.
void G1Game::strt62() {
  z62mc = nullptr;
  z62num = 0;
  z62posx.assign(1, 0);
  z62posy.assign(1, 0);
  z62listen("add");
}

// Moves pieces only; slot alpha and piece visibility stay as they are. With no positions recorded
// yet, the loop does nothing.
void G1Game::resetBoard62() {
  for (int k = 1; k <= kJigsawPieces && k < int(z62posx.size()); ++k)
    if (Clip* piece = part(*this, "i", k)) piece->setPosition(z62posx[k], z62posy[k]);
}

void G1Game::z62listen(std::string_view mode) {
  bool add = mode == "add";
  for (int k = 1; k <= kJigsawPieces; ++k) {
    Clip* piece = part(*this, "i", k);
    if (!add) {
      if (piece) piece->off(EventType::Press, this, &G1Game::z62downfun);
      continue;
    }
    if (Clip* slot = part(*this, "h", k)) slot->setAlpha(kEmptySlotAlpha);
    // A missing piece still takes its index, so that index k stays piece k's home.
    z62posx.push_back(piece ? piece->x() : 0);
    z62posy.push_back(piece ? piece->y() : 0);
    if (!piece) continue;
    piece->setVisible(true);
    piece->on(EventType::Press, this, &G1Game::z62downfun);
  }
}

void G1Game::z62downfun(Event& e) {
  z62mc = e.currentTarget;
  // Skips the one-letter prefix of the instance name: "i12" gives 12, the index of both its slot
  // and its home.
  z62num = std::atoi(z62mc->name().c_str() + 1);
  services().stage.startDrag(*z62mc);
  // Listens on the root so that a release away from the piece still ends the drag.
  services().stage.root().on(EventType::Release, this, &G1Game::z62upfun);
}

void G1Game::z62upfun(Event&) {
  services().stage.root().off(EventType::Release, this, &G1Game::z62upfun);
  services().stage.stopDrag();
  if (!z62mc) return;
  Clip* slot = part(*this, "h", z62num);
  if (slot && z62mc->overlaps(*slot)) {
    z62mc->setVisible(false);
    // Full alpha is the only record that this piece is placed.
    slot->setAlpha(1);
  } else if (z62num < int(z62posx.size())) {
    z62mc->setPosition(z62posx[z62num], z62posy[z62num]);
  }
  z62checkans();
}

void G1Game::z62checkans() {
  for (int k = 1; k <= kJigsawPieces; ++k) {
    Clip* slot = part(*this, "h", k);
    if (!slot || slot->alpha() < 1) return;
  }
  // Presses stop before the delay starts, so no piece can be picked up while the solved step is
  // pending.
  z62listen("remove");
  services().scheduler.after(services().scope, kSolvedDelayMs, [this] { puzzle1Solved62(); });
}

}  // namespace latchkey::g1
