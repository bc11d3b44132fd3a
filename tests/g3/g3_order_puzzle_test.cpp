// The order puzzle "zoom62" played with the pointer on a stand-in board: nine buttons pressed
// 1 to 9 stay down, light `l1` and lead back to "zoom16"; a wrong press starts over.
#include <gtest/gtest.h>

#include <string>

#include "tests/g3/g3_puzzle_stand_in.hpp"

namespace latchkey::testing {
namespace {

class G3OrderPuzzle : public ::testing::Test {
 protected:
  // The four flags are raised before the scene is entered, so that solving the puzzle can close
  // zm16 on the return to "zoom16".
  void SetUp() override {
    // Here by the way play comes: the fourth button placed in "zoom16".
    for (const char* flag : {"i15_hit", "i16_hit", "i17_hit", "i18_hit"}) game.setVar(flag, 1);
    game.goToScene("zoom62");
  }

  Clip* button(int n) { return g.find("puzz62.q" + std::to_string(n)); }
  void press(int n) { g.touch(button(n)); }
  int buttonsDown() {
    int down = 0;
    // Frame 2 is a button that is down; each comparison adds 0 or 1, so the sum runs from 0 to 9.
    for (int n = 1; n <= 9; ++n) down += button(n)->currentFrame() == 2;
    return down;
  }
  int light() { return g.find("puzz62.l1")->currentFrame(); }

  // Must stay declared before game, which is bound to this object's game when the fixture is
  // built.
  G3PuzzleStandIn g;
  g3::G3Game& game = g.game();
};

TEST_F(G3OrderPuzzle, PressingOneToNineLightsL1AndShowsZoom16HalfASecondLater) {
  EXPECT_EQ(buttonsDown(), 0);
  EXPECT_EQ(light(), 1);
  for (int n = 1; n <= 9; ++n) {
    press(n);
    ASSERT_EQ(buttonsDown(), n) << "a pressed button stays down";
  }
  EXPECT_EQ(light(), 2);
  // The buttons stop answering at the ninth press, before the puzzle counts as solved half a
  // second later.
  EXPECT_FALSE(button(1)->hasListener(EventType::Press));
  // 490 ms and then 10 ms pin the delay: nothing may change before 500 ms.
  g.wait(490);
  EXPECT_EQ(game.var("puzzle62"), 0);
  EXPECT_EQ(game.currentScene(), "zoom62");
  g.wait(10);
  EXPECT_EQ(game.var("puzzle62"), 1);
  EXPECT_EQ(game.currentScene(), "zoom16");
  EXPECT_EQ(game.var("puzzle16"), 1) << "zm16 closes now that its mini-puzzle is done";
  Clip* zm16 = g.find("zm16");
  EXPECT_TRUE(zm16->playing());
  g.wait(1000);
  EXPECT_EQ(zm16->currentFrame(), zm16->totalFrames());
  EXPECT_TRUE(g.find("zm16.obj19")->visible()) << "the knife inside is offered";
}

TEST_F(G3OrderPuzzle, AWrongPressStartsOverAndLetsTheButtonsUp300msLater) {
  for (int n : {1, 2, 3, 5}) press(n);
  // The order starts over with the wrong press itself, while all four buttons, the wrong one
  // included, stay down until 300 ms have passed.
  EXPECT_EQ(game.puzz62count, 1);
  EXPECT_EQ(buttonsDown(), 4);
  g.wait(290);
  EXPECT_EQ(buttonsDown(), 4);
  g.wait(10);
  EXPECT_EQ(buttonsDown(), 0);
  for (int n = 1; n <= 9; ++n) press(n);
  EXPECT_EQ(light(), 2);
}

TEST_F(G3OrderPuzzle, TheResetLetsEveryButtonUpAndStartsTheOrderAgain) {
  for (int n : {1, 2, 3}) press(n);
  g.touch("reset_btn");
  EXPECT_EQ(buttonsDown(), 0);
  EXPECT_EQ(game.puzz62count, 1);
  // After 1, 2, 3 the next right button would have been 4, so this press would be accepted if the
  // reset had only lifted the buttons.
  press(4);
  EXPECT_EQ(game.puzz62count, 1) << "the order starts from 1 again";
  // Waits out the delay that the wrong press of 4 started, so that its button is up before the
  // full order is played.
  g.wait(300);
  for (int n = 1; n <= 9; ++n) press(n);
  g.wait(500);
  EXPECT_EQ(game.var("puzzle62"), 1);
}

}  // namespace
}  // namespace latchkey::testing
