// G3's scene clips, one row each: what the first frame does and what the last frame does.
// A close-up and the room that shows a copy of its clip bind the same actions, the two
// finales' waiting frame 2 included: there only the close-up sends the player into the
// mini-puzzle.
#include "games/g3/g3_game.hpp"
#include "games/g3/g3_tables.hpp"

namespace latchkey::g3 {

const std::vector<engine::ClipRow<G3Game>>& g3ClipRows() {
  using Start = engine::ClipStart;
  static const std::vector<engine::ClipRow<G3Game>> rows{
      // Click-moves.
      {"zm2", Start::ClickMove, {.offers = {5}}},
      {"zm9", Start::ClickMove, {.offers = {13}}},
      {"zm33", Start::ClickMove, {.offers = {32}}},
      // Single targets, opened by one drop.
      {"zm7", Start::DropTarget, {.offers = {7}}},
      {"zm8", Start::DropTarget, {.offers = {8}}},
      {"zm27", Start::DropTarget},
      // Set targets, opened by the last item of their set.
      {"zm6", Start::DropTarget, {.offers = {6}}},
      {"zm19", Start::DropTarget, {.offers = {20}}},
      {"zm31", Start::DropTarget, {.offers = {30}}},
      {"zm39", Start::DropTarget, {.offers = {39}}},
      // Dial locks: spent clues leave the bar before input comes back.
      {"zm12",
       Start::DialLock,
       {.removes = {14}, .removesBeforeUnlocking = true, .offers = {18, 11}}},
      {"zm20", Start::DialLock, {.removes = {20}, .removesBeforeUnlocking = true, .offers = {26}}},
      {"zm22", Start::DialLock, {.offers = {22}}},
      {"zm32", Start::DialLock, {.removes = {30}, .removesBeforeUnlocking = true, .offers = {33}}},
      {"zm38", Start::DialLock, {.offers = {34}}},
      // Click puzzles: their start actions set the puzzle up.
      {.name = "zm23", .end = {.removes = {22}, .offers = {23}}, .ownStart = &G3Game::startzm23},
      {.name = "zm25", .end = {.offers = {24}}, .ownStart = &G3Game::startzm25},
      {.name = "zm26",
       .end = {.removes = {23, 24}, .offers = {25}},
       .ownStart = &G3Game::startzm26},
      {.name = "zm28", .end = {.offers = {27}}, .ownStart = &G3Game::startzm28},
      {.name = "zm30", .end = {.offers = {28, 29}}, .ownStart = &G3Game::startzm30},
      {.name = "zm36", .end = {.removes = {36}, .offers = {35}}, .ownStart = &G3Game::startzm36},
      // The two finales, which wait on frame 2 for their mini-puzzle.
      {.name = "zm10",
       .end = {.offers = {12}},
       .ownStart = &G3Game::startzm10,
       .waitFrame = kFinaleWaitFrame,
       .closeUpWait = &G3Game::startzm103,
       .roomWait = &G3Game::startzm103},
      {.name = "zm16",
       .end = {.offers = {19}},
       .ownStart = &G3Game::startzm16,
       .waitFrame = kFinaleWaitFrame,
       .closeUpWait = &G3Game::startzm163,
       .roomWait = &G3Game::startzm163},
      // The chain that ends play: the key opens `zm40`, whose end returns to "main4", where
      // the door then plays.
      {"zm40", Start::DropTarget, {}, nullptr, nullptr, &G3Game::stopzm40},
      {.name = "door", .end = {.endsPlay = true}, .ownStart = &G3Game::startdoor},
      // Inspect views; the knife is lent to two of them.
      {"in1", Start::ClickMove},
      {"in2", Start::DropTarget, {.offers = {9}}, nullptr, nullptr, &G3Game::lendKnife},
      {"in3", Start::DropTarget, {.offers = {10}}, nullptr, nullptr, &G3Game::lendKnife},
      {"in5", Start::ClickMove},
      {"in7", Start::ClickMove},
  };
  return rows;
}

}  // namespace latchkey::g3
