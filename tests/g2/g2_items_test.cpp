// G2's pickups, inspect views and the items that leave the bar, on a stand-in library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/g2/g2_stand_in.hpp"

namespace latchkey::testing {
namespace {

TEST(G2Pickups, AFreeItemIsOfferedUntilTakenAndTakingItRaisesItsVariableOnLanding) {
  G2StandIn g;
  g.game().goToScene("zoom1");
  Clip* egg = g.find("obj1");
  ASSERT_TRUE(egg->hasListener(EventType::Touch));
  g.touch(egg);
  EXPECT_FALSE(egg->visible());
  EXPECT_EQ(g.game().var("puzzle1"), 0) << "the variable changes when the item lands";
  g.scheduler.advanceBy(1000);
  EXPECT_EQ(g.game().var("puzzle1"), 1);
  ASSERT_NE(g.slotOf(1), nullptr);
  EXPECT_EQ(g.game().strName[1], "i1");

  g.game().goToScene("zoom37");
  g.game().goToScene("zoom1");
  EXPECT_FALSE(g.find("obj1")->visible());
  EXPECT_FALSE(g.find("obj1")->hasListener(EventType::Touch));
}

// An item inside a scene clip is offered by its end action from the level at which the clip
// opened, and hidden one level on; the key box opens at 0 and is emptied at 1.
TEST(G2Pickups, AnItemInsideAClipIsOfferedOnceItIsOpenAndHiddenOnceTaken) {
  struct Case {
    const char* scene;
    const char* object;
    const char* opened;  // what opens the clip
    const char* variable;
    int offeredAt;
  };
  const std::vector<Case> cases{
      {"zoom9", "zm9_mc.obj7", "puzzle7", "puzzle7", 1},
      {"zoom8", "zm8_mc.obj6", "puzzle6", "puzzle6", 1},
      {"zoom13", "zm13_mc.obj11", "i10_hit", "puzzle11", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    G2StandIn g;
    g.game().setVar(c.opened, 1);
    g.game().setVar(c.variable, c.offeredAt);
    g.game().goToScene(c.scene);
    Clip* object = g.find(c.object);
    ASSERT_NE(object, nullptr) << "the clip shows its last frame";
    EXPECT_TRUE(object->visible());
    EXPECT_TRUE(object->hasListener(EventType::Touch));
    EXPECT_EQ(g.game().takeObject[1].variable, c.variable);
    EXPECT_EQ(g.game().takeObject[1].base, c.offeredAt);

    g.game().goToScene("zoom37");
    g.game().setVar(c.variable, c.offeredAt + 1);
    g.game().goToScene(c.scene);
    EXPECT_FALSE(g.find(c.object)->visible());
  }
}

// A room shows the clips of several close-ups at once, each offering its item on channel 1:
// whichever is touched gives its own item.
TEST(G2Pickups, EachOpenedClipInARoomGivesItsOwnItem) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  game.setVar("puzzle7", 1);
  game.setVar("puzzle14", 1);
  game.setVar("puzzle61", 1);
  game.setVar("puzzle34", 1);
  game.goToScene("main2");
  Clip* piece = g.find("zm9_mc.obj7");
  ASSERT_NE(piece, nullptr);
  ASSERT_TRUE(g.find("zm16_mc.obj14")->hasListener(EventType::Touch));
  g.touch(piece);
  g.scheduler.advanceBy(1000);
  EXPECT_EQ(game.var("puzzle7"), 2);
  EXPECT_EQ(game.var("puzzle14"), 1);
  EXPECT_NE(g.slotOf(7), nullptr);
  EXPECT_EQ(g.slotOf(14), nullptr);
}

TEST(G2InspectViews, ScrollCluePiecesAndTheRestOpenAViewOrStartADrag) {
  G2StandIn g;
  g.game().goToScene("zoom37");
  for (int item : {6, 9, 7}) g.give(item);
  g.pressItem(6);
  EXPECT_EQ(g.game().currentScene(), "iner1");
  EXPECT_EQ(g.game().lastFrame, "zoom37");
  g.navigate("closeBtn");
  EXPECT_EQ(g.game().currentScene(), "zoom37");
  g.pressItem(9);
  EXPECT_EQ(g.game().currentScene(), "iner2");
  g.navigate("closeBtn");
  g.pressItem(7);
  EXPECT_EQ(g.game().currentScene(), "zoom37") << "a puzzle piece is dragged";
}

TEST(G2InspectViews, TheCluePiecesCountAsSeenTogetherOnlyOnceAllOfThemAreTaken) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  game.setVar("puzzle9", 1);
  game.goToScene("iner2");
  EXPECT_TRUE(g.find("i1")->visible());
  EXPECT_FALSE(g.find("i2")->visible());
  EXPECT_EQ(game.var("puzzle42"), 0);
  game.goToScene("zoom37");
  game.setVar("puzzle11", 1);
  game.goToScene("iner2");
  EXPECT_TRUE(g.find("i2")->visible());
  EXPECT_EQ(game.var("puzzle42"), 1);

  for (const char* v : {"puzzle16", "puzzle17", "puzzle19", "puzzle20"}) game.setVar(v, 1);
  game.goToScene("iner3");
  EXPECT_FALSE(g.find("i3")->visible());
  EXPECT_TRUE(g.find("i5")->visible());
  EXPECT_EQ(game.var("puzzle43"), 0);
  game.goToScene("zoom37");
  game.setVar("puzzle18", 1);
  game.goToScene("iner3");
  EXPECT_EQ(game.var("puzzle43"), 1);
}

TEST(G2InspectViews, TouchingTheScrollUnrollsItOnceAndForAll) {
  G2StandIn g;
  g.game().goToScene("iner1");
  Clip* scroll = g.find("in1_mc");
  g.touch(scroll);
  EXPECT_EQ(g.game().var("puzzle41"), 1);
  EXPECT_EQ(scroll->currentFrame(), 2);
  g.playOut(scroll);
  EXPECT_EQ(scroll->currentFrame(), scroll->totalFrames());
  EXPECT_FALSE(g.game().inputLocked());

  g.game().goToScene("zoom37");
  g.game().goToScene("iner1");
  EXPECT_EQ(g.find("in1_mc")->currentFrame(), g.find("in1_mc")->totalFrames());
}

// The spent items go whatever the bar showed before: after the back arrow of a close-up and
// after closing an inspect view.
TEST(G2Removal, SpentItemsLeaveTheBarAfterTheBackArrowAndAfterClosingAView) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  game.goToScene("zoom9");
  for (int item : {6, 9, 11, 16, 17, 18, 19, 20, 1}) g.give(item);

  game.setVar("puzzle7", 1);
  g.navigate("downbtn");
  EXPECT_EQ(game.currentScene(), "main2");
  EXPECT_EQ(g.slotOf(6), nullptr);
  EXPECT_NE(g.slotOf(9), nullptr);

  game.setVar("puzzle12", 1);
  game.setVar("puzzle21", 1);
  g.pressItem(16);
  ASSERT_EQ(game.currentScene(), "iner3");
  g.navigate("closeBtn");
  EXPECT_EQ(game.currentScene(), "main2");
  for (int gone : {9, 11, 16, 17, 18, 19, 20}) EXPECT_EQ(g.slotOf(gone), nullptr) << gone;
  ASSERT_NE(g.slotOf(1), nullptr);
  EXPECT_EQ(g.slotOf(1)->name(), "i1") << "the bar closed up";
}

}  // namespace
}  // namespace latchkey::testing
