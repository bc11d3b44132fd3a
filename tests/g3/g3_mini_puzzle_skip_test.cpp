// G3's two mini-puzzles in the engine's frame: a confirmed skip opens the scene's own sibling
// page and solves the puzzle, a cancelled one changes nothing, and a solved puzzle is never
// set up again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/g3/g3_puzzle_stand_in.hpp"

namespace latchkey::testing {
namespace {

struct MiniPuzzle {
  const char* scene;
  const char* variable;
  const char* page;
  const char* followUp;
  const char* boardPart;  // a part of the board that answers the pointer while unsolved
  EventType answers;      // the event it answers
};

const std::vector<MiniPuzzle> kMiniPuzzles{
    {"zoom61", "puzzle61", kSkip61Page, "zoom10", "puzz61.i1", EventType::Touch},
    {"zoom62", "puzzle62", kSkip62Page, "zoom16", "puzz62.q1", EventType::Press},
};

class G3MiniPuzzleSkip : public ::testing::Test {
 protected:
  G3PuzzleStandIn g;
  g3::G3Game& game = g.game();
};

TEST_F(G3MiniPuzzleSkip, ConfirmingOpensTheScenesSiblingPageAndLeadsToItsCloseUp) {
  for (const MiniPuzzle& p : kMiniPuzzles) {
    SCOPED_TRACE(p.scene);
    game.goToScene(p.scene);
    g.touch("skip_btn");
    g.touch("mcSkip.btn1");
    ASSERT_FALSE(g.browser.opened().empty());
    EXPECT_EQ(g.browser.opened().back(), p.page);
    EXPECT_EQ(game.var(p.variable), 1);
    EXPECT_EQ(game.currentScene(), p.followUp);
  }
}

TEST_F(G3MiniPuzzleSkip, CancellingLeavesThePuzzleUnsolvedAndPlayable) {
  for (const MiniPuzzle& p : kMiniPuzzles) {
    SCOPED_TRACE(p.scene);
    game.goToScene(p.scene);
    g.touch("skip_btn");
    g.touch("mcSkip.btn2");
    EXPECT_FALSE(g.find("mcSkip")->visible());
    EXPECT_TRUE(g.find("skip_btn")->visible());
    EXPECT_EQ(game.var(p.variable), 0);
    EXPECT_TRUE(g.browser.opened().empty());
    EXPECT_TRUE(g.find(p.boardPart)->hasListener(p.answers));
  }
}

TEST_F(G3MiniPuzzleSkip, ASolvedPuzzleShowsNoButtonsAndIsNotSetUp) {
  for (const MiniPuzzle& p : kMiniPuzzles) {
    SCOPED_TRACE(p.scene);
    game.setVar(p.variable, 1);
    game.goToScene(p.scene);
    for (const char* button : {"skip_btn", "reset_btn", "hint_btn"})
      EXPECT_FALSE(g.find(button)->visible()) << button;
    EXPECT_FALSE(g.find(p.boardPart)->hasListener(p.answers));
  }
}

}  // namespace
}  // namespace latchkey::testing
