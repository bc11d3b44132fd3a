// G2's fifteen scene clips, one row each: what the first frame does and what the last frame
// does. The two receptacles that lead to a mini-puzzle wait on frame 3: `zm16_mc` (pieces
// 7, 8, 12, 13, then "zoom61", then egg 14) and `zm33_mc` (pieces 23 to 26, then "zoom62",
// then the end of play).
#include "games/g2/g2_game.hpp"
#include "games/g2/g2_tables.hpp"

namespace latchkey::g2 {

const engine::MiniPuzzleGate kZm16Gate{"zm16_mc",  "puzzle14", "puzzle61",
                                       "puzzle34", "zoom61",   "zoom16"};
const engine::MiniPuzzleGate kZm33Gate{"zm33_mc",  "puzzle31", "puzzle62",
                                       "puzzle40", "zoom62",   "zoom33"};

const std::vector<engine::ClipRow<G2Game>>& g2ClipRows() {
  using Start = engine::ClipStart;
  static const std::vector<engine::ClipRow<G2Game>> rows{
      // Dial locks.
      {"zm6_mc", Start::DialLock, {.offers = {4}}},
      {"zm9_mc", Start::DialLock, {.removes = {6}, .offers = {7}}},
      {"zm18_mc", Start::DialLock, {.offers = {15}}},
      {"zm24_mc", Start::DialLock, {.removes = {16, 17, 18, 19, 20}, .offers = {21}}},
      {"zm26_mc", Start::DialLock, {.offers = {22}}},
      {"zm32_mc", Start::DialLock, {.offers = {26}}},
      // Click puzzles: their start actions set the puzzle up.
      {.name = "zm4_mc", .end = {.offers = {3}}, .ownStart = &G2Game::startzm4_mc},
      {.name = "zm14_mc",
       .end = {.removes = {9, 11}, .offers = {12}},
       .ownStart = &G2Game::startzm14_mc},
      {.name = "zm29_mc", .end = {.offers = {24}}, .ownStart = &G2Game::startzm29_mc},
      // Receptacles opened by their last part, and the key box.
      {"zm8_mc", Start::DropTarget, {.offers = {6}}},
      {"zm27_mc", Start::DropTarget, {.offers = {23}}},
      {"zm13_mc", Start::DropTarget, {.offers = {11}}},
      {"zm16_mc", Start::Gate, {.offers = {14}}, &kZm16Gate},
      {"zm33_mc", Start::Gate, {.endsPlay = true}, &kZm33Gate},
      // The scroll of "iner1".
      {"in1_mc", Start::ClickMove},
  };
  return rows;
}

}  // namespace latchkey::g2
