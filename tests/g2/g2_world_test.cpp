// G2's scene map on a stand-in library: what a new game shows, what the rooms hide as
// progress grows, what close-ups and inspect views record, and the clue views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/g2/g2_stand_in.hpp"

namespace latchkey::testing {
namespace {

TEST(G2World, ANewGameShowsMain1WithAllItsHotspotsAndPictures) {
  G2StandIn g;
  ASSERT_EQ(g.game().currentlabel, "main1");
  g.game().goToScene(g.game().currentlabel);
  EXPECT_EQ(g.game().currentScene(), "main1");
  for (const char* name : {"zoom1", "zoom3", "zoom6", "zoom8", "zoom11", "zoom18", "zoom19",
                           "zoom28", "zoom29", "obj1", "obj9", "obj16"}) {
    // The assertion stops the test on a missing clip, since the next line dereferences it.
    ASSERT_NE(g.find(name), nullptr) << name;
    EXPECT_TRUE(g.find(name)->visible()) << name;
  }
}

// Each case raises one variable to one level below its rule's, then to the rule's level.
TEST(G2World, RoomsHideWhatHoldsNothingMoreOnlyFromTheRulesLevel) {
  struct Case {
    const char* room;
    const char* variable;
    int level;
    std::vector<const char*> hidden;
  };
  // For example, with puzzle6 at 1 main1 still shows zoom8, and at 2 it hides it. Cases with level
  // 1 start from 0.
  const std::vector<Case> cases{
      {"main1", "puzzle3", 1, {"zoom3"}},          {"main1", "puzzle24", 1, {"zoom28"}},
      {"main1", "puzzle6", 2, {"zoom8"}},          {"main1", "puzzle16", 1, {"obj16", "zoom19"}},
      {"main1", "puzzle1", 1, {"obj1", "zoom1"}},  {"main2", "puzzle14", 2, {"zoom16"}},
      {"main2", "puzzle8", 1, {"obj8", "zoom10"}}, {"main3", "puzzle22", 1, {"zoom25"}},
      {"main3", "puzzle11", 1, {"zoom13"}},        {"main3", "puzzle25", 1, {"obj25", "zoom30"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " " + c.variable);
    // A fresh game per case keeps variables raised by earlier cases from hiding anything in this
    // one.
    G2StandIn g;
    g.game().setVar(c.variable, c.level - 1);
    g.game().goToScene(c.room);
    for (const char* name : c.hidden) EXPECT_TRUE(g.find(name)->visible()) << name;
    // Leaving for a close-up means the room is entered afresh with the new value in place.
    g.game().goToScene("zoom37");
    g.game().setVar(c.variable, c.level);
    g.game().goToScene(c.room);
    for (const char* name : c.hidden) EXPECT_FALSE(g.find(name)->visible()) << name;
  }
}

// One variable drives two hotspots at different levels: puzzle24 at 1 hides zoom28, and only at 2
// does zoom29 go too.
TEST(G2World, ASolvedButUnemptiedClickPuzzleHidesOnlyItsClueHotspot) {
  G2StandIn g;
  g.game().setVar("puzzle24", 1);
  g.game().goToScene("main1");
  EXPECT_FALSE(g.find("zoom28")->visible());
  EXPECT_TRUE(g.find("zoom29")->visible());
  g.game().goToScene("zoom37");
  g.game().setVar("puzzle24", 2);
  g.game().goToScene("main1");
  EXPECT_FALSE(g.find("zoom29")->visible());
}

TEST(G2World, TheHotspotWhereTheGameEndsIsNeverHidden) {
  G2StandIn g;
  // Level 2 is the highest that the cases above need, so their rules all apply at once. The hidden
  // zoom13 below shows that hiding did happen, so a visible zoom33 means something.
  for (const std::string& name : g.game().config().progressVariables) g.game().setVar(name, 2);
  g.game().goToScene("main3");
  EXPECT_TRUE(g.find("zoom33")->visible());
  EXPECT_FALSE(g.find("zoom13")->visible());
}

TEST(G2World, CloseUpsRecordThemselvesAndTheirRoomWhileInspectViewsRecordNothing) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  struct Case {
    const char* scene;
    const char* room;
  };
  // The two mini-puzzle scenes are held to the same rule as ordinary close-ups.
  for (const Case& c : {Case{"zoom37", "main1"}, Case{"zoom9", "main2"}, Case{"zoom33", "main3"},
                        Case{"zoom61", "main2"}, Case{"zoom62", "main3"}}) {
    game.goToScene(c.scene);
    EXPECT_EQ(game.currentlabel, c.scene);
    EXPECT_EQ(game.backFrame, c.room) << c.scene;
    EXPECT_EQ(game.sharedobj->getText("labelname").value_or(""), c.scene);
  }
  // The loop's last scene was zoom62, whose room is main3, so that is the back target expected
  // after entering main2. Reordering the cases would change it.
  game.goToScene("main2");
  EXPECT_EQ(game.currentlabel, "main2");
  EXPECT_EQ(game.backFrame, "main3") << "a room keeps the back target";
  for (const char* view : {"iner1", "iner2", "iner3"}) {
    game.goToScene(view);
    EXPECT_EQ(game.currentlabel, "main2") << view;
    EXPECT_EQ(game.sharedobj->getText("labelname").value_or(""), "main2") << view;
  }
}

TEST(G2World, AClueViewCountsAsSeenOnEntryEvenWhenLeftAtOnce) {
  G2StandIn g;
  g.game().goToScene("zoom3");
  EXPECT_EQ(g.game().var("puzzle32"), 1);
  EXPECT_EQ(g.game().sharedobj->getInt("puzzle32"), 1);
  // A view that counted its visits would reach 2 here.
  g.game().goToScene("zoom3");
  EXPECT_EQ(g.game().var("puzzle32"), 1) << "seeing it again leaves it at 1";
  // Seeing the clue raised puzzle32, but zoom3 is hidden by puzzle3, which is still 0.
  g.game().goToScene("main1");
  EXPECT_TRUE(g.find("zoom3")->visible()) << "its hotspot stays until the click puzzle is solved";
}

}  // namespace
}  // namespace latchkey::testing
