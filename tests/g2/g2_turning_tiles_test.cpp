// The turning tiles of "zoom61", clicked with the pointer: each click turns a tile one frame
// on and round from its last frame to frame 1; all thirty-six on frame 1 solve the board,
// and the story goes on in "zoom16" with input locked until its receptacle has played on.
#include <gtest/gtest.h>

#include <string>

#include "tests/g2/g2_puzzle_stand_in.hpp"

namespace latchkey::testing {
namespace {

constexpr int kTiles = 36;

class G2TurningTiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // In as play comes here: the receptacle of "zoom16" filled, input still locked by it.
    art.game().setVar("puzzle14", 1);
    art.game().enablefalse();
    art.game().goToScene("zoom61");
    ASSERT_EQ(art.game().currentScene(), "zoom61");
  }

  Clip* tile(int k) { return art.find("puzz61.n" + std::to_string(k)); }
  int frame(int k) { return tile(k)->currentFrame(); }
  static int startFrame(int k) { return 2 + (k - 1) % 3; }
  // Clicks tile k until it shows frame 1, or the solved board has left with its scene.
  void turnRight(int k) {
    for (int guard = 0; guard < 10; ++guard) {
      if (art.game().currentScene() != "zoom61" || frame(k) == 1) return;
      art.tap(*tile(k));
    }
  }
  std::string layoutFaults() {
    std::string faults;
    for (int k = 1; k <= kTiles; ++k)
      if (frame(k) != startFrame(k))
        faults += " n" + std::to_string(k) + " on " + std::to_string(frame(k)) + ";";
    return faults;
  }

  G2PuzzleStandIn art;
};

TEST_F(G2TurningTiles, StartsOn234RepeatedWithInputFree) {
  EXPECT_EQ(layoutFaults(), "");
  EXPECT_FALSE(art.game().inputLocked());
}

TEST_F(G2TurningTiles, ClickTurnsATileOnAndRoundFromItsLastFrame) {
  ASSERT_EQ(tile(1)->totalFrames(), 4);
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    art.tap(*tile(1));
    seen.push_back(frame(1));
  }
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 1, 2, 3})) << "a right tile turns away again";
  EXPECT_EQ(frame(2), startFrame(2));
}

TEST_F(G2TurningTiles, SolvedOnlyWhenEveryTileShowsFrame1AtOnce) {
  for (int k = 1; k < kTiles; ++k) turnRight(k);
  art.tap(*tile(1));  // away again
  turnRight(kTiles);
  EXPECT_EQ(art.game().var("puzzle61"), 0);
  EXPECT_EQ(art.game().currentScene(), "zoom61");

  turnRight(1);
  EXPECT_EQ(art.game().var("puzzle61"), 1);
  EXPECT_EQ(art.game().currentScene(), "zoom16");
  EXPECT_TRUE(art.game().inputLocked());
  EXPECT_EQ(art.game().var("puzzle34"), 1) << "the receptacle plays on from frame 4";
  Clip* receptacle = art.find("zm16_mc");
  art.ticks(receptacle->totalFrames());
  EXPECT_EQ(receptacle->currentFrame(), receptacle->totalFrames());
  EXPECT_FALSE(art.game().inputLocked());
}

TEST_F(G2TurningTiles, ResetLaysTheStartFramesOutAgainAndTheBoardStillPlays) {
  for (int k = 1; k <= kTiles; k += 5) art.tap(*tile(k));
  turnRight(7);
  ASSERT_NE(layoutFaults(), "");
  art.tap("reset_btn");
  EXPECT_EQ(layoutFaults(), "");
  for (int k = 1; k <= kTiles; ++k) turnRight(k);
  EXPECT_EQ(art.game().var("puzzle61"), 1);
}

TEST_F(G2TurningTiles, LeavingAndComingBackStartsTheBoardAfresh) {
  turnRight(3);
  art.game().goToScene("main2");
  art.game().goToScene("zoom61");
  EXPECT_EQ(layoutFaults(), "");
}

TEST_F(G2TurningTiles, SkipThenCancelLeavesTheBoardAsItWas) {
  art.tap(*tile(4));
  art.tap("skip_btn");
  ASSERT_TRUE(art.find("mcSkip")->visible());
  art.tap("mcSkip.btn2");
  EXPECT_FALSE(art.find("mcSkip")->visible());
  EXPECT_EQ(art.game().var("puzzle61"), 0);
  EXPECT_TRUE(art.find("skip_btn")->visible());
  EXPECT_TRUE(art.find("reset_btn")->visible());
  EXPECT_EQ(frame(4), 3);
  art.tap(*tile(4));
  EXPECT_EQ(frame(4), 4);
}

TEST_F(G2TurningTiles, SkipThenConfirmOpensTheSiblingGameAndGoesOnAsSolving) {
  art.tap("skip_btn");
  art.tap("mcSkip.btn1");
  EXPECT_EQ(art.browser.opened(), (std::vector<std::string>{kSkip61Page}));
  EXPECT_EQ(art.game().var("puzzle61"), 1);
  EXPECT_EQ(art.game().currentScene(), "zoom16");
  EXPECT_TRUE(art.game().inputLocked());
  EXPECT_EQ(art.game().var("puzzle34"), 1);
  art.ticks(art.find("zm16_mc")->totalFrames());
  EXPECT_FALSE(art.game().inputLocked());
}

}  // namespace
}  // namespace latchkey::testing
