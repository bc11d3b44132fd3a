// G1's twenty-two scene clips, one row each: what the first frame does, what the last frame
// does, and the waiting frame 3 of the two finales, which sends the player into the
// mini-puzzle from the close-up and only shows how far the clip has got in the room.
#include "games/g1/g1_game.hpp"
#include "games/g1/g1_tables.hpp"

namespace latchkey::g1 {

const engine::MiniPuzzleGate kZm25Gate{"zm25_mc",  "puzzle24", "puzzle61",
                                       "puzzle47", "zoom61",   "zoom25"};
const engine::MiniPuzzleGate kZm39Gate{"zm39_mc",  "puzzle45", "puzzle62",
                                       "puzzle48", "zoom62",   "zoom39"};

const std::vector<engine::ClipRow<G1Game>>& g1ClipRows() {
  using Start = engine::ClipStart;
  static const std::vector<engine::ClipRow<G1Game>> rows{
      // Single targets, opened by a drop.
      {"zm2_mc", Start::DropTarget, {.offers = {2}}},
      {"zm3_mc", Start::DropTarget, {.offers = {3}}},
      {"zm14_mc", Start::DropTarget, {.offers = {14}}},
      {"zm27_mc", Start::DropTarget, {.offers = {26}}},
      {"zm29_mc", Start::DropTarget, {.offers = {28}}},
      {"in3_mc", Start::DropTarget, {.offers = {38}}},
      {"in4_mc", Start::DropTarget, {.offers = {39}}},
      // Part-drop targets.
      {"zm12_mc", Start::DropTarget, {.offers = {12}}},
      {"zm21_mc", Start::DropTarget, {.offers = {20}}},
      {"zm36_mc", Start::DropTarget, {.offers = {35}}},
      // Click puzzles: their start actions set the puzzle up.
      {.name = "zm4_mc", .end = {.removes = {3}, .offers = {4}}, .ownStart = &G1Game::startzm4_mc},
      {.name = "zm20_mc",
       .end = {.removes = {39}, .offers = {19}},
       .ownStart = &G1Game::startzm20_mc},
      {.name = "zm34_mc",
       .end = {.removes = {26, 28, 30, 31, 32}, .offers = {33}},
       .ownStart = &G1Game::startzm34_mc},
      // Click-moves.
      {"zm9_mc", Start::ClickMove, {.offers = {9}}},
      {"zm11_mc", Start::ClickMove, {.offers = {11}}},
      {"in5_mc", Start::ClickMove},
      {"in6_mc", Start::ClickMove},
      // Dial locks: the spent clues leave the bar before input comes back.
      {"zm10_mc",
       Start::DialLock,
       {.removes = {5, 6, 7, 8, 9}, .removesBeforeUnlocking = true, .offers = {10}}},
      {"zm16_mc", Start::DialLock, {.offers = {15}}},
      {"zm18_mc",
       Start::DialLock,
       {.removes = {16}, .removesBeforeUnlocking = true, .offers = {17}}},
      // The two finales, filled part by part; the closing of `zm39_mc` ends play.
      {"zm25_mc", Start::Gate, {.offers = {24}}, &kZm25Gate},
      {"zm39_mc", Start::Gate, {.endsPlay = true}, &kZm39Gate},
  };
  return rows;
}

}  // namespace latchkey::g1
