// "zoom61": sixteen number tiles to be carried from the tray onto a 4 by 4 board so that its
// four quarters reach four sums. Tiles move onto empty cells only; they are never swapped.
#include "games/g1/g1_game.hpp"
#include "games/g1/g1_tables.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey::g1 {

// What a cell adds to its quarter, by the frame it shows. Frames 1 to 16 are the tiles; the entry
// after them adds nothing.
const std::array<int, 18> z61Qarr{0,  15, 92, 50, 43, 75, 77, 6,  62,
                                  38, 90, 86, 56, 1,  82, 83, 84, 0};
// Cells are numbered row by row, four to a row, so the top left quarter is 1, 2, 5, 6.
const std::array<std::array<int, 4>, 4> z61Quarters{{
    {1, 2, 5, 6},
    {3, 4, 7, 8},
    {9, 10, 13, 14},
    {11, 12, 15, 16},
}};
// Tile k on cell k is one solution: the first quarter gives 15 + 92 + 75 + 77 = 259. The sums
// total 940, as do all sixteen tiles, so every tile must be placed. Only sums count, so tiles may
// trade places within a quarter.
const std::array<int, 4> z61Sums{259, 161, 211, 309};

namespace {

constexpr double kParkedX = -150;  // off the stage
constexpr double kSolvedDelayMs = 300;

Clip* cell(Clip* board, char row, int k) {
  return board ? board->child(row + std::to_string(k)) : nullptr;
}

// A missing clip does not count as empty, so it can never be a drop target.
bool isEmpty(const Clip* c) {
  return c && c->currentFrame() == kEmptyCell;
}

}  // namespace

void G1Game::strt61() {
  z61mc = nullptr;
  z61num = 0;
  z61frm = 0;
  z61Listen("add");
}

// "add" also deals the puzzle afresh, with tile k on tray cell k and the board empty. Any other
// mode only unbinds and leaves the tiles where they lie.
void G1Game::z61Listen(std::string_view mode) {
  Clip* board = find("puzz61");
  bool add = mode == "add";
  for (int k = 1; k <= kGridCells; ++k) {
    Clip* tray = cell(board, 'i', k);
    Clip* square = cell(board, 'h', k);
    for (Clip* c : {tray, square}) {
      if (!c) continue;
      if (add)
        c->on(EventType::Press, this, &G1Game::z61Downfun);
      else
        c->off(EventType::Press, this, &G1Game::z61Downfun);
    }
    if (!add) continue;
    if (tray) tray->gotoAndStop(k);
    if (square) square->gotoAndStop(kEmptyCell);
  }
}

void G1Game::z61Downfun(Event& e) {
  Clip* from = e.currentTarget;
  Clip* carried = find("z61Dmc");
  if (isEmpty(from) || !carried) return;
  z61mc = from;
  // Skips the row letter: "h12" gives 12.
  z61num = std::atoi(from->name().c_str() + 1);
  z61frm = from->currentFrame();
  carried->setVisible(true);
  carried->gotoAndStop(z61frm);
  // Emptying the source keeps the tile in one place and lets it be dropped back on its own cell.
  from->gotoAndStop(kEmptyCell);
  // Moves the clip to the pointer now, rather than showing it at its old place until the next
  // frame.
  z62Enter(e);
  carried->on(EventType::EnterFrame, this, &G1Game::z62Enter);
  // Bound to the root so that a release away from the cells also ends the carry.
  services().stage.root().on(EventType::Release, this, &G1Game::z61upfun);
}

void G1Game::z62Enter(Event&) {
  Clip* carried = find("z61Dmc");
  if (!carried || !carried->parent()) return;
  Point at = carried->parent()->stageToLocal(services().stage.pointer());
  carried->setPosition(at.x, at.y);
}

void G1Game::z61upfun(Event&) {
  services().stage.root().off(EventType::Release, this, &G1Game::z61upfun);
  Clip* carried = find("z61Dmc");
  if (!carried) return;
  carried->off(EventType::EnterFrame, this, &G1Game::z62Enter);
  Clip* board = find("puzz61");
  auto takes = [&](Clip* c) { return isEmpty(c) && carried->overlaps(*c); };
  // The lowest cell number wins, not the nearest: a tile over empty h3 and h7 lands on h3. For
  // equal numbers the board comes before the tray.
  for (int k = 1; k <= kGridCells; ++k) {
    Clip* target = takes(cell(board, 'h', k)) ? cell(board, 'h', k) : nullptr;
    if (!target && takes(cell(board, 'i', k))) target = cell(board, 'i', k);
    if (!target) continue;
    target->gotoAndStop(z61frm);
    carried->gotoAndStop(kEmptyCell);
    // Parked only after the overlap tests, which need the clip where it was dropped.
    carried->setX(kParkedX);
    z61checkans();
    return;
  }
  carried->setX(kParkedX);
  carried->gotoAndStop(kEmptyCell);
  // No empty cell was hit, so the tile returns to the cell it came from.
  if (z61mc) z61mc->gotoAndStop(z61frm);
  z61checkans();
}

void G1Game::z61checkans() {
  Clip* board = find("puzz61");
  for (std::size_t q = 0; q < z61Quarters.size(); ++q) {
    int sum = 0;
    for (int k : z61Quarters[q])
      if (Clip* c = cell(board, 'h', k)) sum += z61Qarr.at(c->currentFrame());
    if (sum != z61Sums[q]) return;
  }
  // Unbinds before the delay, so no tile can be lifted off the solved board while the follow-up is
  // pending.
  z61Listen("remove");
  services().scheduler.after(services().scope, kSolvedDelayMs, [this] { puzzle1Solved61(); });
}

}  // namespace latchkey::g1
