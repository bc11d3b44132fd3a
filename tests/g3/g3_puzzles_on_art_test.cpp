// G3's puzzles on G3's real art, played through the stage's pointer with the HUD in place:
// the figure of "zoom61", the buttons of "zoom62" and a click puzzle are reachable where the
// art puts them and lead on as in play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/g3/g3_real_art.hpp"

namespace latchkey::testing {
namespace {

class G3PuzzlesOnArt : public ::testing::Test, public G3OnRealArt {
 protected:
  G3PuzzlesOnArt() { startPlay(); }

  void tap(const std::string& path) {
    Clip* clip = find(path);
    ASSERT_NE(clip, nullptr) << path;
    tapAt(centre(*clip));
  }
};

TEST_F(G3PuzzlesOnArt, TheFigureOfZoom61IsWalkedByTouchesAndLeadsBackToZoom10) {
  game().setVar("i13_hit", 1);
  game().goToScene("zoom61");
  const std::vector<int> walk{1, 2, 3, 1, 4, 3, 5, 2, 6, 5, 4, 8, 5, 7, 6, 9, 7, 8, 9};
  for (std::size_t k = 1; k < walk.size(); ++k) {
    tap("puzz61.i" + std::to_string(walk[k - 1]));
    tap("puzz61.i" + std::to_string(walk[k]));
    scheduler.advanceBy(1000);
    ASSERT_EQ(find("puzz61.i" + std::to_string(walk[k]))->currentFrame(), 1)
        << "move " << k << " reached node " << walk[k];
  }
  scheduler.advanceBy(500);
  EXPECT_EQ(game().var("puzzle61"), 1);
  EXPECT_EQ(game().currentScene(), "zoom10");
}

TEST_F(G3PuzzlesOnArt, TheButtonsOfZoom62ArePressedInOrderAndLeadBackToZoom16) {
  for (const char* flag : {"i15_hit", "i16_hit", "i17_hit", "i18_hit"}) game().setVar(flag, 1);
  game().goToScene("zoom62");
  for (int n = 1; n <= 9; ++n) tap("puzz62.q" + std::to_string(n));
  EXPECT_EQ(find("puzz62.l1")->currentFrame(), 2);
  scheduler.advanceBy(500);
  EXPECT_EQ(game().var("puzzle62"), 1);
  EXPECT_EQ(game().currentScene(), "zoom16");
}

TEST_F(G3PuzzlesOnArt, TheLampPanelOfZoom23FillsItsMeterAndOpensOnItsItem) {
  game().setVar("puzzle49", 1);
  game().goToScene("zoom23");
  for (int n : {1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5})
    tap("zm23.q" + std::to_string(n));
  EXPECT_EQ(find("loadMc1")->currentFrame(), 46);
  EXPECT_EQ(game().var("puzzle23"), 1);
  scheduler.advanceBy(2000);
  Clip* panel = find("zm23");
  EXPECT_EQ(panel->currentFrame(), panel->totalFrames());
  EXPECT_FALSE(game().inputLocked());
  tap("zm23.obj23");
  scheduler.advanceBy(1000);
  EXPECT_EQ(game().var("puzzle23"), 2) << "the item inside was taken";
}

}  // namespace
}  // namespace latchkey::testing
