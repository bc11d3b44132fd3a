// Dragging an item from the bar onto a target: the three shapes of drop rule, and the
// releases that apply none of them.
#include "inventory_game.hpp"

namespace latchkey::engine::testing {
namespace {

class DropRules : public InventoryTest {
 protected:
  // Collects the items in main1 before touching the hotspot, which has the close-up's own name.
  // Items fill the bar in the order given, so a test knows which slot holds what. A failed
  // assertion here ends only this helper, not the test that called it.
  void enter(const std::string& closeUp, const std::vector<int>& items) {
    game->goToScene("main1");
    collectAll(items);
    touch(scene(closeUp));
    ASSERT_EQ(game->currentScene(), closeUp);
  }
  void expectAtDesignPosition(int k) {
    EXPECT_EQ(slot(k)->x(), game->posXarray.at(std::size_t(k - 1))) << k;
    EXPECT_EQ(slot(k)->y(), game->posYarray.at(std::size_t(k - 1))) << k;
  }
};

TEST_F(DropRules, ASingleDropOpensTheTargetAndClosesTheBar) {
  load();
  startPlay();
  enter("zoom3", {3, 4, 2});
  Clip* target = scene("zm3_mc");
  // Slot 2 holds item 4, the one item that the single rule for zm3_mc accepts.
  dragOnto(slot(2), target);

  EXPECT_EQ(game->var("i4_hit"), 1);
  EXPECT_EQ(game->sharedobj->getInt("i4_hit"), 1);
  EXPECT_TRUE(game->inputLocked());
  EXPECT_EQ(target->currentFrame(), 2);
  EXPECT_TRUE(target->playing());
  // The bar goes from 3, 4, 2 to 3, 2, so slot 2 now shows item 2 and slot 3 is free.
  EXPECT_EQ(barFrames(), (std::vector<int>{3, 2}));
  EXPECT_TRUE(slot(2)->visible()) << "the next item shows in the released one's place";
  EXPECT_FALSE(slot(3)->visible());
  EXPECT_EQ(storedSlot(2), slotList(2));
  EXPECT_EQ(storedSlot(3), StoreList{});
  // The slot's clip was dragged over the target. It must be back in its place, because the next
  // item now uses it.
  expectAtDesignPosition(2);
  EXPECT_FALSE(game->clicked);
}

TEST_F(DropRules, ASingleDropCanLeaveTheBarUncompacted) {
  GameConfig config = inventoryConfig();
  // Index 0 is the rule for item 4 in inventoryConfig, so the order of the rules there matters to
  // this test.
  config.dropRules[0].compacts = false;
  load(config);
  startPlay();
  enter("zoom3", {3, 4, 2});
  dragOnto(slot(2), scene("zm3_mc"));

  EXPECT_EQ(game->var("i4_hit"), 1);
  EXPECT_FALSE(game->placed[2]);
  EXPECT_FALSE(slot(2)->visible());
  EXPECT_TRUE(game->placed[3]);
  // Without compaction slot 2 is free in the bar while the store still lists item 4 there.
  EXPECT_EQ(storedSlot(2), slotList(4)) << "the bar is written by the next compaction";
}

TEST_F(DropRules, TheLastPartOfAGroupCompletesTheTarget) {
  load();
  startPlay();
  // Items 5 and 7 each fill one part of the target; item 1 has no rule in this scene and only
  // shows that the rest of the bar is kept.
  enter("zoom12", {5, 7, 1});
  Clip* target = scene("zm12_mc");

  dragOnto(slot(1), target);
  EXPECT_EQ(game->var("i5_hit"), 1);
  EXPECT_TRUE(target->child("i1")->visible());
  EXPECT_FALSE(target->child("i2")->visible());
  EXPECT_EQ(game->var("puzzle12"), 0);
  EXPECT_FALSE(game->inputLocked());
  EXPECT_EQ(barFrames(), (std::vector<int>{7, 1}));

  // Slot 1 again: removing item 5 moved item 7 into it.
  dragOnto(slot(1), target);
  EXPECT_EQ(game->var("i7_hit"), 1);
  EXPECT_TRUE(target->child("i2")->visible());
  EXPECT_EQ(game->var("puzzle12"), 1);
  EXPECT_EQ(game->sharedobj->getInt("puzzle12"), 1);
  EXPECT_TRUE(game->inputLocked());
  EXPECT_EQ(barFrames(), (std::vector<int>{1}));
  // The variable and the input lock are set at once, but the target starts to open only after the
  // scheduler moves on.
  EXPECT_EQ(target->currentFrame(), 1);

  scheduler.advanceBy(10);
  EXPECT_EQ(target->currentFrame(), 2);
  EXPECT_TRUE(target->playing());
}

TEST_F(DropRules, ASetFillsItsFlagsInOrderWhicheverItemComes) {
  load();
  startPlay();
  // Item 2 is collected twice, so that one is left over to try on the full set.
  enter("zoom3", {2, 1, 2});
  Clip* target = scene("zm3set");

  dragOnto(slot(1), target);
  // Item 2 is dropped first, yet it sets i1_hit and shows p1: flags fill by position, whichever
  // item arrives. Item 1 then takes i2_hit and p2.
  EXPECT_EQ(game->var("i1_hit"), 1) << "the first free flag, not the item's own";
  EXPECT_EQ(game->var("i2_hit"), 0);
  EXPECT_TRUE(target->child("p1")->visible());
  EXPECT_FALSE(target->child("p2")->visible());
  EXPECT_EQ(barFrames(), (std::vector<int>{1, 2}));

  dragOnto(slot(1), target);
  EXPECT_EQ(game->var("i2_hit"), 1);
  EXPECT_TRUE(target->child("p2")->visible());
  EXPECT_FALSE(game->inputLocked());
  // Stepping 299 and then 1 pins the opening to exactly 300. Unlike the other two shapes, a full
  // set leaves input unlocked throughout.
  scheduler.advanceBy(299);
  EXPECT_EQ(target->currentFrame(), 1);
  scheduler.advanceBy(1);
  EXPECT_EQ(target->currentFrame(), 2);
  EXPECT_TRUE(target->playing());
  EXPECT_FALSE(game->inputLocked());

  dragOnto(slot(1), target);
  EXPECT_EQ(barFrames(), (std::vector<int>{2})) << "a full set takes nothing more";
  EXPECT_TRUE(slot(1)->visible());
}

struct MissedDrop {
  const char* name;
  const char* closeUp;
  int item;
  const char* target;  // empty: released over nothing
  // Defaults to AsDrawn, so a case names a state only when it prepares the target or the flag.
  enum { AsDrawn, TargetOpen, FlagSet } state = AsDrawn;
};

// DropRules is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DropsThatDoNotApply : public DropRules, public ::testing::WithParamInterface<MissedDrop> {};

TEST_P(DropsThatDoNotApply, PutTheItemBackWithNothingElseChanged) {
  const MissedDrop& drop = GetParam();
  load();
  startPlay();
  // The item goes in slot 2 with a neighbour on each side, so a removal or a shift would show in
  // the bar's order.
  enter(drop.closeUp, {3, drop.item, 2});
  Clip* target = *drop.target ? scene(drop.target) : nullptr;
  if (drop.state == MissedDrop::TargetOpen) target->gotoAndStop(3);
  if (drop.state == MissedDrop::FlagSet) game->setVar("i4_hit", 1);
  // Read after the state has been prepared, so for TargetOpen the frame that must not change is 3.
  int targetFrame = target ? target->currentFrame() : 0;

  if (target) {
    dragOnto(slot(2), target);
  } else {
    press(slot(2));
    stage.pointerMove({600, 350});
    releaseAt({600, 350});
  }

  EXPECT_EQ(barFrames(), (std::vector<int>{3, drop.item, 2}));
  EXPECT_TRUE(slot(2)->visible());
  expectAtDesignPosition(2);
  // With FlagSet the 1 was put there by the test itself, so the drop must leave it alone.
  EXPECT_EQ(game->var("i4_hit"), drop.state == MissedDrop::FlagSet ? 1 : 0);
  EXPECT_EQ(game->var("i1_hit") + game->var("i2_hit") + game->var("i5_hit"), 0);
  EXPECT_FALSE(game->inputLocked());
  if (target) {
    EXPECT_EQ(target->currentFrame(), targetFrame);
  }
}

// Item 4 on zm3_mc in zoom3 would apply if the target were on frame 1 and i4_hit clear; each case
// breaks one part of that. The lambda turns the case's name into the test's suffix, so names must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Releases, DropsThatDoNotApply,
                         ::testing::Values(MissedDrop{"TargetNotOnFrameOne", "zoom3", 4, "zm3_mc",
                                                      MissedDrop::TargetOpen},
                                           MissedDrop{"FlagAlreadySet", "zoom3", 4, "zm3_mc",
                                                      MissedDrop::FlagSet},
                                           MissedDrop{"ItemWithoutARule", "zoom3", 5, "zm3_mc"},
                                           MissedDrop{"RuleOfAnotherScene", "zoom12", 4, "zm12_mc"},
                                           MissedDrop{"OverNoTarget", "zoom3", 4, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace latchkey::engine::testing
