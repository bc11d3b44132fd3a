// What G3's close-ups and inspect views set up on entry: free objects by level, clue views
// that count as seen, the lock button's rest, and the two halves of the torn clue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/g3/g3_stand_in.hpp"

namespace latchkey::testing {
namespace {

TEST(G3CloseUps, AFreeObjectIsOfferedUntilTakenAndHiddenOnEveryEntryAfter) {
  G3StandIn g;
  g.startPlay();
  g.game().goToScene("zoom1");
  Clip* toy = g.find("obj1");
  ASSERT_TRUE(toy->visible());
  // The touch hides the object at once, while the item needs time to reach the bar. That is why
  // the variable is read both before and after the clock moves.
  g.touch(toy);
  EXPECT_FALSE(toy->visible());
  EXPECT_EQ(g.game().var("puzzle1"), 0) << "the variable changes when the item lands";
  g.scheduler.advanceBy(1000);
  EXPECT_EQ(g.game().var("puzzle1"), 1);
  EXPECT_EQ(g.barFrames(), std::vector<int>{1});

  // The way out and back shows that the entry itself reads `puzzle1` and leaves a taken object
  // hidden and without a listener.
  g.game().goToScene("main1");
  g.game().goToScene("zoom1");
  EXPECT_FALSE(g.find("obj1")->visible());
  EXPECT_FALSE(g.find("obj1")->hasListener(EventType::Touch));
}

TEST(G3CloseUps, ClueViewsCountAsSeenOnEveryEntryWithoutATouch) {
  const std::vector<std::pair<std::string, std::string>> views{
      {"zoom21", "puzzle21"}, {"zoom24", "puzzle24"}, {"zoom29", "puzzle29"},
      {"zoom37", "puzzle37"}, {"iner4", "puzzle48"},  {"iner8", "puzzle52"},
  };
  for (const auto& [scene, variable] : views) {
    SCOPED_TRACE(scene);
    // A new game for each view, so no variable is left over from the view before.
    G3StandIn g;
    g.game().goToScene("main1");
    g.game().goToScene(scene);
    EXPECT_EQ(g.game().var(variable), 1);
    // The stored copy must agree with the variable. A missing entry reads as 0 and fails the
    // comparison.
    EXPECT_EQ(g.game().sharedobj->getInteger(variable).value_or(0), 1);
    // Back to 0, since a variable still at 1 could not show that the second entry sets it.
    g.game().setVar(variable, 0);
    g.game().goToScene("main1");
    g.game().goToScene(scene);
    EXPECT_EQ(g.game().var(variable), 1) << "set again on the next entry";
  }
}

TEST(G3CloseUps, TheLockButtonRestsOnFrame1OnEveryEntryEvenOnceOpen) {
  G3StandIn g;
  // At 2 the lock is open and its item gone, so the entry has to show the last frame with "obj26"
  // hidden.
  g.game().setVar("puzzle20", 2);
  g.game().goToScene("zoom20");
  Clip* button = g.find("lock1");
  // Moved off its rest by hand, so only the next entry can bring it back to frame 1.
  button->gotoAndStop(2);
  g.game().goToScene("main4");
  g.game().goToScene("zoom20");
  EXPECT_EQ(g.find("lock1")->currentFrame(), 1);
  Clip* lock = g.find("zm20");
  EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
  EXPECT_FALSE(lock->child("obj26")->visible()) << "its item was taken";
}

TEST(G3InspectViews, TheTornClueShowsTheHalvesInHandAndCountsOnceBothAre) {
  // The four cases cover each half alone, neither and both. The second has `puzzle23` at 1, which
  // is not yet enough to show the first half.
  struct Case {
    int puzzle23;
    int puzzle24;
    bool first;
    bool second;
    int puzzle50;
  };
  // Item 23 is in hand at `puzzle23` 2; "zoom24" seen is what the second half needs.
  for (const Case& c : {Case{2, 0, true, false, 0}, Case{1, 1, false, true, 0},
                        Case{0, 0, false, false, 0}, Case{2, 1, true, true, 1}}) {
    SCOPED_TRACE("puzzle23=" + std::to_string(c.puzzle23) +
                 " puzzle24=" + std::to_string(c.puzzle24));
    G3StandIn g;
    g.game().setVar("puzzle23", c.puzzle23);
    g.game().setVar("puzzle24", c.puzzle24);
    g.game().goToScene("iner6");
    EXPECT_EQ(g.find("in6.i1")->visible(), c.first);
    EXPECT_EQ(g.find("in6.i2")->visible(), c.second);
    // Stays 0 with one half showing, because the clue counts when both are there.
    EXPECT_EQ(g.game().var("puzzle50"), c.puzzle50);
  }
}

TEST(G3InspectViews, PressingAnInspectItemOpensItsViewAndClosingItReturnsToTheCloseUp) {
  G3StandIn g;
  g.startPlay();
  g.give(22);
  g.game().goToScene("zoom12");
  g.pressItem(22);
  EXPECT_EQ(g.game().currentScene(), "iner5");
  // The close-up left behind is kept here, and it is where the close button leads below.
  EXPECT_EQ(g.game().currentlabel, "zoom12");
  Clip* clue = g.find("in5");
  g.touch(clue);
  // Reading the clue sets the variable as soon as it is touched, before the clip has played out.
  EXPECT_EQ(g.game().var("puzzle49"), 1);
  g.playOut(clue);
  EXPECT_EQ(clue->currentFrame(), clue->totalFrames());
  EXPECT_FALSE(g.game().inputLocked());

  g.tap(*g.find("closeBtn"));
  EXPECT_EQ(g.game().currentScene(), "zoom12");
  EXPECT_EQ(g.barFrames(), std::vector<int>{22}) << "a clue read stays until its puzzle is done";
  EXPECT_TRUE(g.slotOf(22)->visible());
}

TEST(G3InspectViews, EachInspectItemOpensItsViewAndOtherItemsAreDraggedInstead) {
  // Items 23 and 24 share "iner6". Items 21 and 19 name the scene they are pressed in, meaning
  // that no view opens.
  const std::vector<std::pair<int, std::string>> views{
      {14, "iner1"}, {37, "iner2"}, {38, "iner3"}, {20, "iner4"},  {22, "iner5"},  {23, "iner6"},
      {24, "iner6"}, {30, "iner7"}, {36, "iner8"}, {21, "zoom12"}, {19, "zoom12"},
  };
  for (const auto& [item, scene] : views) {
    SCOPED_TRACE("item " + std::to_string(item));
    G3StandIn g;
    g.startPlay();
    g.give(item);
    g.game().goToScene("zoom12");
    g.pressItem(item);
    EXPECT_EQ(g.game().currentScene(), scene);
    // One comparison serves both kinds: item 14 opens "iner1" and its slot must be hidden, while
    // item 19 stays in "zoom12" and its slot must be visible.
    EXPECT_EQ(g.slotOf(item)->visible(), scene == "zoom12") << "hidden while its view shows";
  }
}

}  // namespace
}  // namespace latchkey::testing
