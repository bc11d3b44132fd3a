// G3's scenes and rooms on a stand-in library: what each entry records, and which hotspots
// and objects a room hides at which levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "games/g3/g3_tables.hpp"
#include "tests/g3/g3_stand_in.hpp"

namespace latchkey::testing {
namespace {

TEST(G3Scenes, ANewGameStartsInMain1WithItsHotspotsShownAndCountsAsSaved) {
  G3StandIn g;
  g.startPlay();
  EXPECT_EQ(g.game().currentScene(), "main1");
  EXPECT_TRUE(g.game().saved());
  // A label that was never stored reads as an empty string and fails the comparison.
  EXPECT_EQ(g.game().sharedobj->getText("labelname").value_or(""), "main1");
  for (const char* name : {"zoom1", "obj1", "zoom21", "zoom10"})
    EXPECT_TRUE(g.find(name)->visible()) << name;
  EXPECT_TRUE(g.barFrames().empty());
}

TEST(G3Scenes, CloseUpsRecordThemselvesAndTheirRoomAndInspectViewsKeepTheResumePoint) {
  G3StandIn g;
  // The map is walked in string order, not as written: zoom1, zoom2, zoom21, zoom40, zoom6, zoom7.
  // The last entry therefore leaves the back target at main4, which the room check after the loop
  // relies on.
  const std::map<std::string, std::string> backTargets{
      {"zoom1", "main1"}, {"zoom2", "main2"},  {"zoom6", "main3"},
      {"zoom7", "main4"}, {"zoom40", "main4"}, {"zoom21", "main1"},
  };
  for (const auto& [closeUp, room] : backTargets) {
    g.game().goToScene(closeUp);
    EXPECT_EQ(g.game().currentlabel, closeUp);
    EXPECT_EQ(g.game().sharedobj->getText("labelname").value_or(""), closeUp);
    EXPECT_EQ(g.game().backFrame, room) << closeUp;
  }
  g.game().goToScene("main3");
  EXPECT_EQ(g.game().backFrame, "main4") << "a room leaves the back target alone";
  g.game().goToScene("zoom12");
  // The inspect view is entered from zoom12, and both the current label and the stored one must go
  // on naming zoom12, so that play would resume there.
  g.game().goToScene("iner4");
  EXPECT_EQ(g.game().currentlabel, "zoom12");
  EXPECT_EQ(g.game().sharedobj->getText("labelname").value_or(""), "zoom12");
  EXPECT_EQ(g.game().backFrame, "main2");
}

TEST(G3Rooms, EachHotspotVanishesAtTheLevelOfItsRowAndNotBefore) {
  // All names listed for a room are checked in each of its cases, so a hotspot that vanishes too
  // early fails just as one that stays too long.
  const std::map<std::string, std::vector<std::string>> watched{
      {"main1", {"zoom1", "obj1", "zoom21", "zoom10"}},
      {"main2", {"zoom12", "zoom2", "zoom3", "obj2"}},
      {"main3", {"zoom30", "zoom37"}},
      {"main4", {"zoom5", "obj4"}},
  };
  struct Case {
    std::string room;
    std::map<std::string, int> levels;
    std::vector<std::string> hidden;
  };
  // Levels just short of a row's condition stand beside the ones that meet it. The deciding
  // variable need not carry the hotspot's own number: zoom21 goes with puzzle22 and zoom37 with
  // puzzle38. zoom12 and zoom30 each need two variables, and either one alone hides nothing.
  const std::vector<Case> cases{
      {"main1", {{"puzzle1", 1}}, {"zoom1", "obj1"}},
      {"main1", {{"puzzle21", 1}}, {}},
      {"main1", {{"puzzle22", 1}}, {"zoom21"}},
      {"main1", {{"puzzle10", 1}}, {}},
      {"main1", {{"puzzle10", 2}}, {"zoom10"}},
      {"main2", {{"puzzle12", 2}}, {}},
      {"main2", {{"puzzle55", 1}}, {}},
      {"main2", {{"puzzle12", 2}, {"puzzle55", 1}}, {"zoom12"}},
      {"main2", {{"puzzle2", 1}}, {}},
      {"main2", {{"puzzle2", 2}}, {"zoom2"}},
      {"main2", {{"puzzle3", 1}}, {"zoom3", "obj2"}},
      {"main3", {{"puzzle30", 2}}, {}},
      {"main3", {{"puzzle60", 1}}, {}},
      {"main3", {{"puzzle30", 2}, {"puzzle60", 1}}, {"zoom30"}},
      {"main3", {{"puzzle37", 1}}, {}},
      {"main3", {{"puzzle38", 1}}, {"zoom37"}},
      {"main4", {{"puzzle5", 1}}, {"zoom5", "obj4"}},
  };
  for (const Case& c : cases) {
    // Levels are set before the room is entered, on a new game each time, because the room's
    // set-up decides what to hide.
    G3StandIn g;
    std::string what = c.room;
    for (const auto& [variable, level] : c.levels) {
      g.game().setVar(variable, level);
      what += " " + variable + "=" + std::to_string(level);
    }
    SCOPED_TRACE(what);
    g.game().goToScene(c.room);
    ASSERT_EQ(g.game().currentScene(), c.room);
    for (const std::string& name : watched.at(c.room)) {
      bool hidden = std::find(c.hidden.begin(), c.hidden.end(), name) != c.hidden.end();
      EXPECT_EQ(g.find(name)->visible(), !hidden) << name;
    }
  }
}

TEST(G3Rooms, RoomCopiesShowTheCloseUpsStateAndTheirLockNeverOpens) {
  G3StandIn g;
  // The clue is seen and the dials will show the right answer, so neither can be what keeps the
  // room's copy shut.
  g.game().setVar("puzzle45", 1);
  g.game().goToScene("zoom12");  // its button armed first; the room's set-up replaces it
  g.game().goToScene("main2");
  Clip* lock = g.find("zm12");
  ASSERT_NE(lock, nullptr);
  for (int k = 1; k <= 5; ++k) {
    Clip* dial = lock->child("q" + std::to_string(k));
    ASSERT_NE(dial, nullptr) << "dial " << k;
    // A dial that does not turn would keep a while-loop waiting for ever.
    for (int n = 0; n < dial->totalFrames() && dial->currentFrame() != g3::ansarrzzm12[k]; ++n)
      g.touch(dial);
    ASSERT_EQ(dial->currentFrame(), g3::ansarrzzm12[k]) << "dial " << k;
  }
  g.touch(lock);
  Event latePress{EventType::Touch, lock, lock, {}};
  // Calling the handler directly goes past the missing button: even then the copy must not open
  // the lock.
  g.game().checkfun_open(latePress);  // what a lock button's press runs
  EXPECT_EQ(g.game().var("puzzle12"), 0);
  EXPECT_TRUE(g.game().dialLock.button.expired()) << "the room has no lock button";

  g.game().goToScene("zoom12");
  // Raised while still in the close-up; the copy in main2 takes up the open state when the room is
  // entered again.
  g.game().setVar("puzzle12", 1);
  g.game().goToScene("main2");
  lock = g.find("zm12");
  EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
  EXPECT_TRUE(lock->child("obj18")->visible());
  EXPECT_TRUE(lock->child("obj18")->hasListener(EventType::Touch)) << "offered in the room too";
}

// A room shows several close-ups' clips at once: each armed copy keeps its own rule, although
// the engine remembers only the last set-up of a click-move or a take-object channel.
TEST(G3Rooms, CopiesArmedTogetherEachRaiseTheirOwnVariable) {
  G3StandIn g;
  g.startPlay();
  g.game().goToScene("main4");
  // The shared record now names puzzle9, so a handler that read it at touch time would raise the
  // wrong variable for zm33.
  ASSERT_EQ(g.game().clickMove.variable, "puzzle9") << "zm9 was armed last";
  g.touch(g.find("zm33"));
  EXPECT_EQ(g.game().var("puzzle33"), 1);
  EXPECT_EQ(g.game().var("puzzle9"), 0);
  // Lets zm33 finish, since input is locked while an opened clip plays.
  g.playOut(g.find("zm33"));

  // Level 1 on both shows the two clips open with their items still inside when main2 is entered.
  g.game().setVar("puzzle2", 1);
  g.game().setVar("puzzle12", 1);
  g.game().goToScene("main2");
  ASSERT_EQ(g.game().takeObject[1].variable, "puzzle2") << "item 5 was offered last";
  // Item 18 is taken although item 5 was set up after it: puzzle12 must go from 1 to 2 while
  // puzzle2 stays at 1.
  g.touch(g.find("zm12.obj18"));
  g.scheduler.advanceBy(1000);
  EXPECT_EQ(g.game().var("puzzle12"), 2);
  EXPECT_EQ(g.game().var("puzzle2"), 1);
  g.touch(g.find("zm2.obj5"));
  g.scheduler.advanceBy(1000);
  EXPECT_EQ(g.game().var("puzzle2"), 2);
  // Left unsorted on purpose: items stand in the bar in the order they were taken, 18 before 5.
  EXPECT_EQ(g.barFrames(), (std::vector<int>{18, 5}));
}

}  // namespace
}  // namespace latchkey::testing
