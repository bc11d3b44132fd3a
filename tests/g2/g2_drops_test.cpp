// G2's drop rules on a stand-in library: the receptacles fill part by part and open with
// their last part, the key opens its box at once, and a release that matches no rule only
// puts the item back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/g2/g2_stand_in.hpp"

namespace latchkey::testing {
namespace {

// Plays the drop rules by giving items to the bar, releasing them over a clip with or without
// overlap, and reading variables, slots and frames. An accepted part raises its own hit variable
// and leaves the bar. The part that completes a receptacle also locks input and starts the clip,
// which gives input back once it has played out.
TEST(G2Drops, EggsFillTheBasketInAnyOrderAndOnlyTheFifthOpensIt) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  game.goToScene("zoom8");
  for (int egg : {4, 1, 5, 3, 2}) g.give(egg);
  for (int egg : {4, 1, 5, 3}) g.drop(egg, "zm8_mc");
  EXPECT_EQ(game.var("i4_hit"), 1);
  EXPECT_EQ(game.var("puzzle6"), 0);
  EXPECT_FALSE(game.inputLocked());
  EXPECT_TRUE(g.find("zm8_mc.i4")->visible());
  EXPECT_FALSE(g.find("zm8_mc.i2")->visible());
  // Egg 2 was given last, so it moves from fifth place to first once the other four have gone.
  EXPECT_EQ(g.slotOf(2)->name(), "i1") << "the bar closes up after each drop";

  g.drop(2, "zm8_mc");
  EXPECT_EQ(game.var("puzzle6"), 1);
  // Input is locked at the drop itself, before the clip moves, so the 10 ms wait is covered too.
  EXPECT_TRUE(game.inputLocked());
  Clip* basket = g.find("zm8_mc");
  EXPECT_EQ(basket->currentFrame(), 1) << "the opening waits 10 ms";
  g.scheduler.advanceBy(10);
  EXPECT_EQ(basket->currentFrame(), 2);
  g.playOut(basket);
  EXPECT_EQ(basket->currentFrame(), basket->totalFrames());
  EXPECT_FALSE(game.inputLocked());
  EXPECT_TRUE(g.find("zm8_mc.obj6")->hasListener(EventType::Touch));
}

TEST(G2Drops, ReenteringAPartlyFilledReceptacleShowsExactlyThePlacedParts) {
  G2StandIn g;
  // The flags are raised before the scene is entered, so its set-up alone must show parts 1, 3 and
  // 5 and hide 2 and 4.
  for (const char* flag : {"i1_hit", "i3_hit", "i5_hit"}) g.game().setVar(flag, 1);
  g.game().goToScene("zoom8");
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(g.find("zm8_mc.i" + std::to_string(k))->visible(), k % 2 == 1) << k;
}

TEST(G2Drops, AReleaseThatMatchesNoRuleChangesNothing) {
  struct Case {
    const char* what;
    const char* scene;
    int item;
    const char* target;
    bool overlap;
  };
  // In the third case the egg and the basket do match, so only the missing overlap can refuse it.
  const std::vector<Case> cases{
      {"an egg of the basket on the egg cup", "zoom27", 1, "zm27_mc", true},
      {"an egg of the egg cup in the wrong close-up", "zoom8", 14, "zm8_mc", true},
      {"an egg let go beside the basket", "zoom8", 1, "zm8_mc", false},
      {"a puzzle piece on the key box", "zoom13", 7, "zm13_mc", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    G2StandIn g;
    g.game().goToScene(c.scene);
    g.give(c.item);
    g.drop(c.item, c.target, c.overlap);
    EXPECT_EQ(g.game().var("i" + std::to_string(c.item) + "_hit"), 0);
    ASSERT_NE(g.slotOf(c.item), nullptr);
    EXPECT_TRUE(g.slotOf(c.item)->visible());
    EXPECT_EQ(g.find(c.target)->currentFrame(), 1);
    EXPECT_FALSE(g.game().inputLocked());
  }
}

TEST(G2Drops, AnEggIsTakenOnceAndNotByAnOpenedReceptacle) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  game.goToScene("zoom8");
  // Raised after the scene was set up, so the refusal cannot rest on what the flag was at entry.
  game.setVar("i1_hit", 1);
  g.give(1);
  g.drop(1, "zm8_mc");
  EXPECT_NE(g.slotOf(1), nullptr) << "its part is already placed";

  game.setVar("puzzle6", 1);
  // With its part unplaced, egg 2 can be refused only because the basket is open. Leaving and
  // returning lets the set-up show it so.
  game.setVar("i2_hit", 0);
  game.goToScene("zoom37");
  game.goToScene("zoom8");
  g.give(2);
  g.drop(2, "zm8_mc");
  EXPECT_EQ(game.var("i2_hit"), 0) << "the basket stands open on its last frame";
}

TEST(G2Drops, TheKeyOpensItsBoxAtOnceAndTheBarClosesUpAfterTheBoxStarted) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  game.goToScene("zoom13");
  g.give(10);
  g.give(1);
  g.drop(10, "zm13_mc");
  EXPECT_EQ(game.var("i10_hit"), 1);
  EXPECT_TRUE(game.inputLocked());
  Clip* box = g.find("zm13_mc");
  // The clock is not advanced before this check, whereas the basket needed 10 ms to reach frame 2.
  EXPECT_EQ(box->currentFrame(), 2);
  EXPECT_TRUE(box->playing());
  // Egg 1 was given second and takes the key's place while the box is still playing.
  EXPECT_EQ(g.slotOf(1)->name(), "i1");
  g.playOut(box);
  EXPECT_FALSE(game.inputLocked());
  EXPECT_TRUE(g.find("zm13_mc.obj11")->hasListener(EventType::Touch));
}

}  // namespace
}  // namespace latchkey::testing
