// G3's drops on a stand-in library: set targets that fill from their first part whichever
// item of the set comes, the two finales that wait for their mini-puzzle, single targets,
// the knife lent to two inspect views, and the key that leads through the door to "cong".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/g3/g3_stand_in.hpp"

namespace latchkey::testing {
namespace {

TEST(G3SetDrops, PartsFillFromTheFirstWhicheverButtonComesAndTheFourthSendsToZoom62) {
  G3StandIn g;
  g.startPlay();
  for (int item : {15, 16, 17, 18}) g.give(item);
  // Item 2 is outside this set, so it has to be the one left in the bar at the end.
  g.give(2);
  g.game().goToScene("zoom16");
  Clip* target = g.find("zm16");
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(target->child("i" + std::to_string(k))->visible());

  g.drop(17, "zm16");
  // The variables follow the order of arrival, not the item: 17 comes first and sets `i15_hit`,
  // the first of the set. Then 18 sets `i16_hit`, 15 sets `i17_hit` and 16 sets `i18_hit`.
  EXPECT_EQ(g.game().var("i15_hit"), 1);
  EXPECT_EQ(g.game().var("i17_hit"), 0);
  EXPECT_TRUE(target->child("i1")->visible());
  EXPECT_FALSE(target->child("i2")->visible());
  EXPECT_EQ(g.barFrames(), (std::vector<int>{15, 16, 18, 2})) << "the bar closed up";
  EXPECT_FALSE(g.game().inputLocked()) << "a set drop does not lock input";

  g.drop(18, "zm16");
  g.drop(15, "zm16");
  EXPECT_EQ(g.game().var("i16_hit"), 1);
  EXPECT_EQ(g.game().var("i17_hit"), 1);
  EXPECT_EQ(g.game().var("i18_hit"), 0);
  g.drop(16, "zm16");
  EXPECT_EQ(g.game().var("i18_hit"), 1);
  EXPECT_EQ(g.barFrames(), std::vector<int>{2});
  // The last part does not act at once: the target stays on frame 1 until the 300 ms below have
  // passed.
  EXPECT_EQ(target->currentFrame(), 1);
  g.scheduler.advanceBy(300);
  EXPECT_EQ(g.game().currentScene(), "zoom62") << "frame 2 waits for the mini-puzzle";
  EXPECT_EQ(g.game().backFrame, "main2");

  // No drop is made this time; entering with all four parts placed is enough to be sent on.
  g.game().goToScene("zoom16");
  EXPECT_EQ(g.game().currentScene(), "zoom62") << "and sends the player there again";
}

TEST(G3SetDrops, ItemsOutsideTheSetOrOffTheTargetGoBackAndPlacedPartsShowAgain) {
  G3StandIn g;
  g.startPlay();
  for (int item : {1, 2, 6}) g.give(item);
  g.game().goToScene("zoom6");
  // Item 6 does not belong to the set of zm6, which takes 1 to 5, so this drop misses although its
  // target is right.
  g.drop(6, "zm6");
  g.drop(1, "zoom6");  // no such clip here: let go where it lies
  EXPECT_EQ(g.game().var("i1_hit"), 0);
  EXPECT_EQ(g.game().var("i6_hit"), 0);
  EXPECT_EQ(g.barFrames(), (std::vector<int>{1, 2, 6}));
  Clip* slot3 = g.game().slot(3);
  // Slots count from 1 and `posXarray` from 0, so slot 3, where item 6 lies, has its position at
  // index 2.
  EXPECT_EQ(slot3->x(), g.game().posXarray[2]) << "back on its design position";

  // Item 2 sets `i1_hit`, since item 1 went back to the bar and no part was filled yet.
  g.drop(2, "zm6");
  EXPECT_EQ(g.game().var("i1_hit"), 1);
  g.game().goToScene("main3");
  g.game().goToScene("zoom6");
  Clip* target = g.find("zm6");
  EXPECT_TRUE(target->child("i1")->visible());
  for (int k = 2; k <= 5; ++k) EXPECT_FALSE(target->child("i" + std::to_string(k))->visible());
}

TEST(G3SetDrops, TheFifthToyOpensZm6AfterAPauseAndItOffersTheScrewdriver) {
  G3StandIn g;
  g.startPlay();
  for (int item = 1; item <= 5; ++item) g.give(item);
  g.game().goToScene("zoom6");
  // Dropped in reverse, so item 5 fills the first part and item 1 the fifth, which sets `i5_hit`.
  for (int item = 5; item >= 1; --item) g.drop(item, "zm6");
  EXPECT_EQ(g.game().var("i5_hit"), 1);
  Clip* target = g.find("zm6");
  // 299 ms and then 1 ms pin the pause at exactly 300 ms.
  g.scheduler.advanceBy(299);
  EXPECT_EQ(target->currentFrame(), 1);
  g.scheduler.advanceBy(1);
  EXPECT_EQ(target->currentFrame(), 2);
  g.playOut(target);
  EXPECT_EQ(target->currentFrame(), target->totalFrames());
  g.touch(target->child("obj6"));
  g.scheduler.advanceBy(1000);
  EXPECT_EQ(g.game().var("puzzle6"), 1);

  g.game().goToScene("main3");
  // With the screwdriver taken there is nothing left to fetch, and the room no longer shows its
  // "zoom6" clip.
  EXPECT_FALSE(g.find("zoom6")->visible());
  g.game().goToScene("zoom6");
  target = g.find("zm6");
  EXPECT_EQ(target->currentFrame(), target->totalFrames()) << "a full set shows itself open";
  EXPECT_FALSE(target->child("obj6")->visible());
}

TEST(G3Finales, TheBallSendsToZoom61AndTheFanComesOnceItIsSolved) {
  G3StandIn g;
  g.startPlay();
  g.give(13);
  g.game().goToScene("zoom10");
  g.drop(13, "zm10");
  EXPECT_EQ(g.game().var("i13_hit"), 1);
  EXPECT_EQ(g.game().currentScene(), "zoom61");
  EXPECT_EQ(g.game().backFrame, "main1");
  EXPECT_FALSE(g.game().inputLocked()) << "the mini-puzzle gives input back";

  g.game().goToScene("main1");
  // "main1" has a zm10 of its own that stands on frame 2 without sending the player on; the one in
  // "zoom10" does send them.
  EXPECT_EQ(g.game().currentScene(), "main1") << "the room's copy only waits";
  EXPECT_EQ(g.find("zm10")->currentFrame(), 2);
  g.game().goToScene("zoom10");
  EXPECT_EQ(g.game().currentScene(), "zoom61");

  // The skip button counts as solving: it sets `puzzle61` and returns to "zoom10", so the line
  // figure need not be walked here.
  g.touch(g.find("skip_btn"));
  g.press(g.find("mcSkip.btn1"));
  EXPECT_EQ(g.game().var("puzzle61"), 1);
  EXPECT_EQ(g.game().currentScene(), "zoom10");
  // `puzzle10` is 1 once the finale is closing and 2 once its item has landed in the bar.
  EXPECT_EQ(g.game().var("puzzle10"), 1);
  Clip* finale = g.find("zm10");
  EXPECT_TRUE(finale->playing());
  EXPECT_GE(finale->currentFrame(), 4) << "the closing starts from frame 4";
  g.playOut(finale);
  EXPECT_EQ(finale->currentFrame(), finale->totalFrames());
  EXPECT_FALSE(g.game().inputLocked());
  g.touch(finale->child("obj12"));
  g.scheduler.advanceBy(1000);
  EXPECT_EQ(g.game().var("puzzle10"), 2);

  g.game().goToScene("main1");
  EXPECT_FALSE(g.find("zoom10")->visible());
  EXPECT_EQ(g.find("zm10")->currentFrame(), g.find("zm10")->totalFrames());
}

TEST(G3SingleDrops, TheScrewdriverOpensZm7LockingInputUntilItsEndOffersTheKey) {
  G3StandIn g;
  g.startPlay();
  g.give(6);
  g.give(2);
  g.game().goToScene("zoom7");
  g.drop(6, "zm7");
  EXPECT_EQ(g.game().var("i6_hit"), 1);
  // Unlike a set drop, this one locks input at once, and the end of the clip both unlocks it and
  // offers "obj7".
  EXPECT_TRUE(g.game().inputLocked());
  EXPECT_EQ(g.barFrames(), std::vector<int>{2});
  Clip* target = g.find("zm7");
  g.playOut(target);
  EXPECT_FALSE(g.game().inputLocked());
  EXPECT_TRUE(target->child("obj7")->hasListener(EventType::Touch));
}

// Opens the inspect view of `opener` from "zoom12", drops the knife on its clip and lets
// the clip play to its end.
void useKnife(G3StandIn& g, int opener, const std::string& view, const std::string& clip) {
  g.game().goToScene("zoom12");
  g.pressItem(opener);
  // A failed ASSERT leaves this helper but not the test that called it, which then goes on to its
  // own checks. The macro also needs the function to return void.
  ASSERT_EQ(g.game().currentScene(), view);
  g.drop(19, clip);
  g.playOut(g.find(clip));
}

TEST(G3Knife, ItComesBackToItsSlotAfterTheFirstViewAndLeavesAfterTheSecondInEitherOrder) {
  struct View {
    int opener;
    std::string view;
    std::string clip;
    std::string flag;
  };
  // Each view keeps its own flag, and the knife is spent when both are set. Hence the two orders
  // tried below.
  const View sock{37, "iner2", "in2", "i19_hit"};
  const View bag{38, "iner3", "in3", "i19_hit1"};
  for (const auto& [first, second] : {std::pair{sock, bag}, std::pair{bag, sock}}) {
    SCOPED_TRACE(first.view + " first");
    G3StandIn g;
    g.startPlay();
    // The knife is given first and so lies in slot 1, the slot it must come back to.
    for (int item : {19, 37, 38, 2}) g.give(item);

    useKnife(g, first.opener, first.view, first.clip);
    EXPECT_EQ(g.game().var(first.flag), 1);
    EXPECT_EQ(g.slotOf(19), g.game().slot(1)) << "lent and given back to the same slot";
    EXPECT_TRUE(g.slotOf(19)->visible());
    // Closing the view leads back to "zoom12", so the second use starts from the same place as the
    // first.
    g.tap(*g.find("closeBtn"));

    useKnife(g, second.opener, second.view, second.clip);
    EXPECT_EQ(g.game().var(second.flag), 1);
    // A null slot means the item has left the bar. The others close up, which brings 37 to the
    // front whichever view came first.
    EXPECT_EQ(g.slotOf(19), nullptr) << "spent after its second use";
    EXPECT_EQ(g.barFrames().front(), 37);
  }
}

TEST(G3Sweep, LeavingTheSocksViewOnceItsFanIsTakenTakesTheSockFromTheBar) {
  G3StandIn g;
  g.startPlay();
  for (int item : {19, 37, 2}) g.give(item);
  // This is the knife's first use, so it is still in the bar at the end of the test.
  useKnife(g, 37, "iner2", "in2");
  Clip* fan = g.find("in2.obj9");
  ASSERT_TRUE(fan->hasListener(EventType::Touch));
  g.touch(fan);
  g.scheduler.advanceBy(1000);
  EXPECT_EQ(g.game().var("puzzle46"), 1);
  // By now the bar holds 19, 37, 2 and 9. Taking the fan does not remove the sock; leaving the
  // view does, and 19, 2 and 9 remain.
  EXPECT_NE(g.slotOf(37), nullptr) << "the sock stays while its view shows";

  g.tap(*g.find("closeBtn"));
  EXPECT_EQ(g.game().currentScene(), "zoom12");
  EXPECT_EQ(g.barFrames(), (std::vector<int>{19, 2, 9}));
}

TEST(G3EndOfPlay, TheKeyOnZm40LeadsThroughMain4AndTheDoorToCongWithoutFurtherInput) {
  G3StandIn g;
  g.startPlay();
  g.give(39);
  g.game().goToScene("main4");
  // Seen before the drop, so that the door playing later can be put down to `i39_hit`.
  EXPECT_EQ(g.find("door")->currentFrame(), 1) << "the door waits for the key";
  g.game().goToScene("zoom40");
  g.drop(39, "zm40");
  EXPECT_EQ(g.game().var("i39_hit"), 1);
  // The end of this clip changes the scene to "main4" by itself, and the end of the door's clip
  // then leads to "cong". The test only lets time pass after the drop.
  g.playOut(g.find("zm40"));
  ASSERT_EQ(g.game().currentScene(), "main4");
  Clip* door = g.find("door");
  EXPECT_TRUE(door->playing());
  g.playOut(door);
  EXPECT_EQ(g.game().currentScene(), "cong");
  EXPECT_FALSE(g.game().inputLocked());
  EXPECT_FALSE(g.game().saved()) << "the completion screen clears the store";
}

}  // namespace
}  // namespace latchkey::testing
