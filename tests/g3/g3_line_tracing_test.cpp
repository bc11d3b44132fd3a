// The line-tracing puzzle "zoom61" played with the pointer on a stand-in figure: the marker
// walks from node to neighbouring node along undrawn lines, and the figure is solved once
// every line is drawn with the marker on node 9, which leads back to "zoom10".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/g3/g3_puzzle_stand_in.hpp"

namespace latchkey::testing {
namespace {

// The glide and the settling scale tween, plus the frames they end on.
constexpr double kMoveMs = 200 + 500 + 100;
constexpr double kSelectionClearsMs = 100;

// Every line once: the walk the figure allows from node 1 to node 9.
const std::vector<int> kSolvingWalk{1, 2, 3, 1, 4, 3, 5, 2, 6, 5, 4, 8, 5, 7, 6, 9, 7, 8, 9};

class G3LineTracing : public ::testing::Test {
 protected:
  void SetUp() override {
    // Here by the way play comes: the ball dropped into "zoom10".
    game.setVar("i13_hit", 1);
    game.goToScene("zoom61");
  }

  Clip* node(int k) { return g.find("puzz61.i" + std::to_string(k)); }
  Clip* line(int k) { return g.find("puzz61.l" + std::to_string(k)); }
  void click(int k) { g.touch(node(k)); }
  // The marker's node, or 0 if it stands on none or on several.
  int marker() {
    int at = 0;
    for (int k = 1; k <= 9; ++k)
      if (node(k)->currentFrame() == 1) at = at ? -1 : k;
    return at < 0 ? 0 : at;
  }
  int drawnLines() {
    int drawn = 0;
    for (int k = 1; k <= 18; ++k) drawn += line(k)->currentFrame() == 1;
    return drawn;
  }
  // Selects the marker's node, clicks `to` and lets the move play out.
  void move(int from, int to) {
    click(from);
    click(to);
    g.wait(kMoveMs + kSelectionClearsMs + 100);
  }
  void walk(const std::vector<int>& nodes) {
    for (std::size_t k = 1; k < nodes.size(); ++k) move(nodes[k - 1], nodes[k]);
  }
  bool anyGlow() {
    for (int k = 1; k <= 9; ++k)
      if (node(k)->glow()) return true;
    return false;
  }

  G3PuzzleStandIn g;
  g3::G3Game& game = g.game();
};

TEST_F(G3LineTracing, StartsWithTheMarkerOnNode1AndNoLineDrawn) {
  EXPECT_EQ(marker(), 1);
  EXPECT_EQ(drawnLines(), 0);
  EXPECT_FALSE(game.inputLocked());
  for (int k = 1; k <= 9; ++k) EXPECT_TRUE(node(k)->hasListener(EventType::Touch)) << k;
}

TEST_F(G3LineTracing, TheWalkOverEveryLineSolvesItAndLeadsBackToZoom10) {
  for (std::size_t k = 1; k < kSolvingWalk.size(); ++k) {
    move(kSolvingWalk[k - 1], kSolvingWalk[k]);
    ASSERT_EQ(marker(), kSolvingWalk[k]) << "move " << k;
    ASSERT_EQ(drawnLines(), int(k));
    ASSERT_EQ(game.currentScene(), "zoom61");
  }
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(node(k)->x(), figureNode(k).x) << "node " << k << " is back home";
    EXPECT_EQ(node(k)->y(), figureNode(k).y) << "node " << k << " is back home";
  }
  EXPECT_FALSE(node(9)->hasListener(EventType::Touch));
  EXPECT_EQ(game.var("puzzle61"), 0);
  g.wait(500);
  EXPECT_EQ(game.var("puzzle61"), 1);
  EXPECT_EQ(game.currentScene(), "zoom10");
  EXPECT_EQ(game.var("puzzle10"), 1) << "zm10 closes now that its mini-puzzle is done";
  Clip* zm10 = g.find("zm10");
  EXPECT_GE(zm10->currentFrame(), 4) << "the closing plays from frame 4";
  g.wait(1000);
  EXPECT_EQ(zm10->currentFrame(), zm10->totalFrames());
  EXPECT_FALSE(game.inputLocked());
  EXPECT_TRUE(g.find("zm10.obj12")->visible()) << "the fan inside is offered";
}

TEST_F(G3LineTracing, TheMarkersNodeSelectsAndDeselectsAndOtherNodesDoNotSelect) {
  click(2);
  EXPECT_FALSE(anyGlow());
  EXPECT_EQ(game.puzz61mc1, nullptr);

  click(1);
  ASSERT_TRUE(node(1)->glow());
  EXPECT_EQ(*node(1)->glow(),
            (Glow{.inner = false, .colour = 0xffffff, .alpha = 1, .blurX = 10, .blurY = 10}));
  EXPECT_EQ(game.puzz61mc1, node(1));

  click(1);
  EXPECT_FALSE(anyGlow());
  EXPECT_EQ(game.puzz61mc1, nullptr);
  move(1, 2);
  EXPECT_EQ(marker(), 2) << "the marker still moves after a deselection";
}

TEST_F(G3LineTracing, AMoveToANonNeighbourOrAlongADrawnLineOnlyClearsTheSelection) {
  struct Case {
    std::vector<int> before;  // walked first
    int from, to;
  };
  for (const Case& c : {Case{{}, 1, 5}, Case{{1, 2}, 2, 1}, Case{{1, 2, 3}, 3, 9}}) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    g.touch("reset_btn");
    walk(c.before);
    int drawn = drawnLines();
    click(c.from);
    click(c.to);
    EXPECT_FALSE(anyGlow());
    EXPECT_FALSE(game.clip()->childrenTakeInput());
    g.wait(kSelectionClearsMs);
    EXPECT_TRUE(game.clip()->childrenTakeInput());
    EXPECT_FALSE(game.puzz61selecte);
    EXPECT_EQ(game.puzz61mc1, nullptr);
    EXPECT_EQ(marker(), c.from);
    EXPECT_EQ(drawnLines(), drawn);
  }
}

TEST_F(G3LineTracing, WhileTheMarkerMovesNothingInTheGameTakesThePointer) {
  click(1);
  click(2);
  EXPECT_FALSE(game.clip()->childrenTakeInput());
  g.touch("reset_btn");
  click(3);
  EXPECT_EQ(drawnLines(), 1) << "neither the reset nor the click came through";
  for (int waited = 0; !game.clip()->childrenTakeInput() && waited < kMoveMs; waited += 10)
    g.wait(10);
  EXPECT_TRUE(game.clip()->childrenTakeInput()) << "the pointer is back once the move has ended";
  EXPECT_EQ(marker(), 2);
  click(2);
  EXPECT_FALSE(node(2)->glow()) << "clicks wait until the selection has cleared";
  g.wait(kSelectionClearsMs);
  move(2, 3);
  EXPECT_EQ(marker(), 3);
}

TEST_F(G3LineTracing, ADeadEndIsNotASolutionAndTheResetStartsTheFigureAfresh) {
  walk({1, 2, 6, 9, 7, 6});
  EXPECT_EQ(drawnLines(), 5);
  walk({6, 5, 8, 9});  // on node 9, with lines left undrawn
  g.wait(1000);
  EXPECT_EQ(game.var("puzzle61"), 0);
  click(9);
  EXPECT_TRUE(node(9)->glow()) << "the figure still answers";

  g.touch("reset_btn");
  EXPECT_EQ(marker(), 1);
  EXPECT_EQ(drawnLines(), 0);
  EXPECT_FALSE(anyGlow());
  click(2);
  EXPECT_FALSE(anyGlow()) << "the reset dropped the old selection";
  walk(kSolvingWalk);
  g.wait(500);
  EXPECT_EQ(game.var("puzzle61"), 1);
}

TEST_F(G3LineTracing, LeavingBeforeTheSolvedStepSetsTheVariableWithoutChangingTheScene) {
  walk(kSolvingWalk);
  game.goToScene("zoom16");
  g.wait(500);
  EXPECT_EQ(game.var("puzzle61"), 1);
  EXPECT_EQ(game.currentScene(), "zoom16");
}

TEST_F(G3LineTracing, EveryEntryStartsTheFigureAfresh) {
  walk({1, 2, 3});
  game.goToScene("zoom10");
  EXPECT_EQ(game.currentScene(), "zoom61") << "zm10 sends the player back while unsolved";
  EXPECT_EQ(marker(), 1);
  EXPECT_EQ(drawnLines(), 0);
}

}  // namespace
}  // namespace latchkey::testing
