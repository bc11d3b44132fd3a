// The sliding pieces of "zoom62", played with the pointer on the stand-in board (10 by 6,
// direction 1 up, 2 right, 3 down, 4 left): a pressed piece is highlighted, a direction
// button sends it cell by cell until it meets a piece or the edge, the whole module
// ignores input while it slides, and the four pieces on their targets end the puzzle.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/g2/g2_puzzle_stand_in.hpp"

namespace latchkey::testing {
namespace {

constexpr int kCells = 60;
constexpr std::uint32_t kRed = 16711680;
const std::map<int, int> kStartPieces{{53, 2}, {60, 3}, {1, 4}, {8, 5}};

class G2SlidingPieces : public ::testing::Test {
 protected:
  void SetUp() override {
    // In as play comes here: the receptacle of "zoom33" filled, input still locked by it.
    art.game().setVar("puzzle31", 1);
    art.game().enablefalse();
    art.game().goToScene("zoom62");
    ASSERT_EQ(art.game().currentScene(), "zoom62");
  }

  Clip* cell(int k) { return art.find("puzz62.q" + std::to_string(k)); }
  Clip* direction(int d) { return art.find("puzz62.h" + std::to_string(d)); }
  int frame(int k) { return cell(k)->currentFrame(); }
  bool highlighted(Clip* c) { return c->glow() == Glow{.inner = true, .colour = kRed}; }
  void pressCell(int k) { art.tap(*cell(k)); }
  void pressDirection(int d) { art.tap(*direction(d)); }
  // Picks the piece on cell k, sends it in direction d and waits until it has stopped.
  void slide(int k, int d) {
    pressCell(k);
    pressDirection(d);
    art.scheduler.advanceBy(300);
    for (int i = 0; i < 100 && !art.game().clip()->childrenTakeInput(); ++i)
      art.scheduler.advanceBy(50);
  }
  // The pieces on the board, cell to frame.
  std::map<int, int> pieces() {
    std::map<int, int> found;
    for (int k = 1; k <= kCells; ++k)
      if (frame(k) != 1) found[k] = frame(k);
    return found;
  }

  G2PuzzleStandIn art;
};

TEST_F(G2SlidingPieces, StartsWithFourPiecesNothingHighlightedAndInputFree) {
  EXPECT_EQ(pieces(), kStartPieces);
  for (int k = 1; k <= kCells; ++k) EXPECT_FALSE(cell(k)->glow().has_value()) << k;
  EXPECT_FALSE(art.game().inputLocked());
}

TEST_F(G2SlidingPieces, PressedPieceAloneIsHighlightedInRed) {
  pressCell(53);
  EXPECT_TRUE(highlighted(cell(53)));
  pressCell(60);
  EXPECT_TRUE(highlighted(cell(60)));
  EXPECT_FALSE(cell(53)->glow().has_value());
  EXPECT_EQ(art.game().puzz62p1str, "q60");
}

TEST_F(G2SlidingPieces, PieceSlidesOneCellEvery300msUntilTheEdgeIgnoringInputMeanwhile) {
  pressCell(53);
  pressDirection(1);
  EXPECT_TRUE(highlighted(direction(1)));
  art.scheduler.advanceBy(299);
  EXPECT_EQ(frame(53), 2) << "the first step waits 300 ms";
  art.scheduler.advanceBy(1);
  EXPECT_EQ(frame(43), 2);
  EXPECT_EQ(frame(53), 1);

  // Mid-slide the whole module ignores the pointer: neither another piece nor reset answer.
  pressCell(60);
  art.tap("reset_btn");
  EXPECT_EQ(art.game().puzz62p1str, "q43");

  art.scheduler.advanceBy(300);
  EXPECT_EQ(frame(33), 2);
  art.scheduler.advanceBy(900);
  EXPECT_EQ(frame(3), 2) << "at the top row";
  art.scheduler.advanceBy(300);
  for (int k : {53, 43, 33, 23, 13, 3}) EXPECT_TRUE(highlighted(cell(k))) << "passed cell " << k;

  // Stopped: input comes back, and the next press on a piece clears every highlight.
  pressCell(60);
  EXPECT_TRUE(highlighted(cell(60)));
  for (int k : {53, 43, 33, 23, 13, 3}) EXPECT_FALSE(cell(k)->glow().has_value()) << k;
}

TEST_F(G2SlidingPieces, LeftStepsFollowEach200msAndStopAtTheNextPiece) {
  pressCell(8);
  pressDirection(4);
  art.scheduler.advanceBy(300);
  EXPECT_EQ(frame(7), 5);
  art.scheduler.advanceBy(200);
  EXPECT_EQ(frame(6), 5);
  art.scheduler.advanceBy(200 * 4);
  EXPECT_EQ(frame(2), 5);
  art.scheduler.advanceBy(1000);
  EXPECT_EQ(frame(2), 5) << "q1 holds a piece";
  EXPECT_EQ(frame(1), 4);
}

TEST_F(G2SlidingPieces, PieceThatCannotMoveStaysWithInputFree) {
  for (auto [k, d] : {std::pair{1, 4}, std::pair{53, 3}, std::pair{60, 2}, std::pair{1, 1}}) {
    slide(k, d);
    EXPECT_EQ(pieces(), kStartPieces) << "q" << k << " direction " << d;
  }
  pressCell(53);
  EXPECT_TRUE(highlighted(cell(53))) << "input is free again";
}

TEST_F(G2SlidingPieces, PressOnAnEmptyCellKeepsTheSelection) {
  pressCell(60);
  pressCell(52);  // empty, beside the piece on q53
  EXPECT_TRUE(highlighted(cell(60)));
  EXPECT_FALSE(cell(53)->glow().has_value())
      << "the press was the empty cell's, not its neighbour's";
  EXPECT_FALSE(cell(52)->glow().has_value());
  pressDirection(4);
  art.scheduler.advanceBy(3000);
  EXPECT_EQ(frame(54), 3) << "the piece of q60 slid left up to q53";
}

TEST_F(G2SlidingPieces, DirectionWithNothingSelectedOnlyMovesTheHighlight) {
  pressCell(20);  // the direction buttons answer from the first press on a cell
  pressDirection(2);
  pressDirection(3);
  EXPECT_TRUE(highlighted(direction(3)));
  EXPECT_FALSE(direction(2)->glow().has_value());
  art.scheduler.advanceBy(3000);
  EXPECT_EQ(pieces(), kStartPieces);
}

TEST_F(G2SlidingPieces, ResetDuringTheWaitCancelsTheSlideAndClearsTheHighlights) {
  slide(8, 3);
  ASSERT_EQ(frame(58), 5);
  pressCell(53);
  pressDirection(1);
  art.scheduler.advanceBy(100);
  art.tap("reset_btn");
  art.scheduler.advanceBy(3000);
  EXPECT_EQ(pieces(), kStartPieces);
  EXPECT_EQ(art.game().puzz62p1str, "");
  for (int k = 1; k <= kCells; ++k) EXPECT_FALSE(cell(k)->glow().has_value()) << k;
  EXPECT_FALSE(direction(1)->glow().has_value());
}

TEST_F(G2SlidingPieces, SecondDirectionDuringTheWaitSlidesOnceTheLastWay) {
  pressCell(53);
  pressDirection(1);
  art.scheduler.advanceBy(100);
  pressDirection(2);
  art.scheduler.advanceBy(299);
  EXPECT_EQ(frame(53), 2) << "the wait starts again with the new choice";
  art.scheduler.advanceBy(1);
  EXPECT_EQ(frame(54), 2);
  art.scheduler.advanceBy(299);
  EXPECT_EQ(frame(55), 1) << "one slide, one step at a time";
  art.scheduler.advanceBy(3000);
  std::map<int, int> expected = kStartPieces;
  expected.erase(53);
  expected[59] = 2;
  EXPECT_EQ(pieces(), expected);
}

TEST_F(G2SlidingPieces, FourPiecesOnTheirTargetsEndThePuzzleAndTheStoryGoesOnWithInputFree) {
  struct Move {
    int from;
    int direction;
    int to;
  };
  // A shortest solution on the stand-in board.
  const Move moves[]{{53, 1, 3},  {3, 2, 7},  {60, 4, 51}, {1, 2, 6},  {6, 3, 56}, {7, 4, 1},
                     {51, 2, 55}, {55, 1, 5}, {1, 2, 4},   {8, 3, 58}, {58, 4, 57}};
  for (const Move& m : moves) {
    ASSERT_EQ(art.game().var("puzzle62"), 0);
    int piece = frame(m.from);
    slide(m.from, m.direction);
    if (&m == &moves[std::size(moves) - 1]) break;  // the board has gone with its scene
    ASSERT_EQ(frame(m.to), piece) << "q" << m.from << " direction " << m.direction;
  }
  EXPECT_EQ(art.game().var("puzzle62"), 1);
  EXPECT_EQ(art.game().currentScene(), "zoom33");
  EXPECT_FALSE(art.game().inputLocked());
  EXPECT_TRUE(art.game().clip()->childrenTakeInput());
  EXPECT_EQ(art.game().var("puzzle40"), 1) << "the receptacle plays its closing part";
}

TEST_F(G2SlidingPieces, SkipThenConfirmOpensTheSiblingGameAndGoesOnAsSolving) {
  art.tap("skip_btn");
  art.tap("mcSkip.btn1");
  EXPECT_EQ(art.browser.opened(), (std::vector<std::string>{kSkip62Page}));
  EXPECT_EQ(art.game().var("puzzle62"), 1);
  EXPECT_EQ(art.game().currentScene(), "zoom33");
  EXPECT_FALSE(art.game().inputLocked());
  EXPECT_EQ(art.game().var("puzzle40"), 1);
}

}  // namespace
}  // namespace latchkey::testing
