// Picking an item up: it flies into the first free slot and counts as taken only on landing.
#include "inventory_game.hpp"

namespace latchkey::engine::testing {
namespace {

class PickupFlight : public InventoryTest {
 protected:
  void SetUp() override {
    load();
    startPlay();
    game->goToScene("main1");
  }
  Clip* flyingCopy() const { return game->gameMc->child("_tween1"); }
};

TEST_F(PickupFlight, LocksInputInFlightAndTakesTheItemOnlyOnLanding) {
  game->setVar("door1", 3);
  stage.pointerMove({420, 300});
  game->clickFunction(5, "door1", 3);

  ASSERT_NE(flyingCopy(), nullptr);
  EXPECT_EQ(flyingCopy()->currentFrame(), 5);
  EXPECT_EQ(flyingCopy()->x(), 420);
  EXPECT_EQ(flyingCopy()->y(), 300);
  EXPECT_EQ(game->gameMc->children().back().get(), flyingCopy()) << "flies over everything";
  EXPECT_TRUE(game->inputLocked());

  scheduler.advanceBy(790);
  touch(scene("zoom3"));
  EXPECT_EQ(game->currentScene(), "main1") << "a touch in flight reaches nothing";
  EXPECT_EQ(game->var("door1"), 3);
  EXPECT_FALSE(game->placed[1]);
  EXPECT_FALSE(slot(1)->visible());
  EXPECT_EQ(storedSlot(1), StoreList{});

  scheduler.advanceBy(10);
  EXPECT_EQ(game->var("door1"), 4);
  EXPECT_EQ(game->sharedobj->getInt("door1"), 4);
  EXPECT_TRUE(game->placed[1]);
  EXPECT_TRUE(slot(1)->visible());
  EXPECT_EQ(slot(1)->currentFrame(), 5);
  EXPECT_EQ(game->strName[1], "i5");
  EXPECT_EQ(storedSlot(1), slotList(5));
  EXPECT_TRUE(game->saved());
  EXPECT_EQ(flyingCopy(), nullptr);
  EXPECT_FALSE(game->inputLocked());
}

TEST_F(PickupFlight, LandsOnTheSlotWhereverTheTimelineSits) {
  game->gameMc->setPosition(40, 30);
  collect(1);
  stage.pointerMove({100, 400});
  game->clickFunction(2, "door1", 0);
  scheduler.advanceBy(790);

  Clip* copy = flyingCopy();
  ASSERT_NE(copy, nullptr);
  Point slotTwo = game->gameMc->stageToLocal(slot(2)->localToStage({0, 0}));
  EXPECT_NEAR(copy->x(), slotTwo.x, 0.5);
  EXPECT_NEAR(copy->y(), slotTwo.y, 0.5);
  EXPECT_NEAR(copy->scaleX(), 0.5, 0.01);
  EXPECT_NEAR(copy->scaleY(), 0.5, 0.01);
}

TEST_F(PickupFlight, FillsTheFirstFreeSlot) {
  collectAll({3, 1, 4});
  EXPECT_EQ(barFrames(), (std::vector<int>{3, 1, 4}));
  EXPECT_EQ(storedSlot(3), slotList(4));

  game->visiblefalse(1);
  collect(7);
  EXPECT_EQ(barFrames(), (std::vector<int>{3, 4, 7}));
}

TEST_F(PickupFlight, AFullBarTakesNothing) {
  for (int k = 1; k <= GameContainer::kSlotCount; ++k) collect(1 + k % 8);
  ASSERT_EQ(game->checkEmpyplace(), 0);
  auto before = barFrames();

  game->clickFunction(2, "door2", 0);
  EXPECT_EQ(flyingCopy(), nullptr);
  EXPECT_FALSE(game->inputLocked());
  scheduler.advanceBy(1000);
  EXPECT_EQ(game->var("door2"), 0);
  EXPECT_FALSE(game->sharedobj->has("door2"));
  EXPECT_EQ(barFrames(), before);
}

}  // namespace
}  // namespace latchkey::engine::testing
