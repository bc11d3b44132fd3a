// Pressing and releasing slots: one press at a time, inspect items open their view instead
// of being dragged, and a drag ends when the pointer leaves the stage.
#include "inventory_game.hpp"

namespace latchkey::engine::testing {
namespace {

class ItemPress : public InventoryTest {
 protected:
  void SetUp() override {
    load();
    startPlay();
    game->goToScene("main1");
  }
};

TEST_F(ItemPress, ADraggedItemFollowsThePointerAndReturnsOnRelease) {
  collectAll({1, 2});
  Point designed{slot(2)->x(), slot(2)->y()};
  press(slot(2));
  stage.pointerMove({400, 300});
  EXPECT_EQ(stage.dragged(), slot(2));
  EXPECT_EQ(slot(2)->visibleStageBounds().centre(), (Point{400, 300}));
  EXPECT_EQ(game->find("mcContent.mcContainer")->children().back().get(), slot(2))
      << "brought to the front of the column";

  releaseAt({400, 300});
  EXPECT_EQ(stage.dragged(), nullptr);
  EXPECT_FALSE(game->clicked);
  EXPECT_EQ((Point{slot(2)->x(), slot(2)->y()}), designed);
}

TEST_F(ItemPress, AnInspectItemOpensItsViewAndIsNotDragged) {
  collectAll({1, 6});
  press(slot(2));
  EXPECT_EQ(game->currentScene(), "iner1");
  EXPECT_EQ(game->lastFrame, "main1");
  EXPECT_EQ(game->lastobj, "i2");
  EXPECT_FALSE(slot(2)->visible());
  EXPECT_EQ(stage.dragged(), nullptr);
  EXPECT_FALSE(roomPiecesVisible());
  releaseAt({0, 479});
  EXPECT_FALSE(game->clicked);
  EXPECT_EQ(tooltip(), "");
}

TEST_F(ItemPress, AnInspectItemPressedInAnInspectViewOnlyHidesTheRoomPieces) {
  collectAll({6, 8});
  press(slot(1));
  releaseAt({0, 479});
  game->showRoomPieces(true);

  press(slot(2));
  EXPECT_EQ(game->currentScene(), "iner1");
  EXPECT_EQ(game->lastFrame, "main1");
  EXPECT_EQ(game->lastobj, "i1");
  EXPECT_TRUE(slot(2)->visible());
  EXPECT_EQ(stage.dragged(), nullptr);
  EXPECT_FALSE(roomPiecesVisible());
}

TEST_F(ItemPress, ASecondPressWhileOneIsHeldIsIgnored) {
  collectAll({6, 8, 2});
  press(slot(1));
  releaseAt({0, 479});
  press(slot(2));
  ASSERT_TRUE(game->clicked);

  press(slot(3));
  EXPECT_EQ(game->globalMc.get(), slot(2));
  EXPECT_EQ(stage.dragged(), nullptr) << "the second slot is not dragged";
}

TEST_F(ItemPress, LeavingTheStageDropsTheDragWhereThePointerLeft) {
  collectAll({1, 2});
  press(slot(1));
  stage.pointerMove({400, 300});
  stage.pointerLeave();
  EXPECT_FALSE(game->clicked);
  EXPECT_EQ(stage.dragged(), nullptr);

  stage.pointerMove({200, 300});
  EXPECT_EQ(slot(1)->visibleStageBounds().centre(), (Point{400, 300}));
  touch(slot(1));
  EXPECT_EQ(slot(1)->x(), game->posXarray[0]);
  EXPECT_EQ(slot(1)->y(), game->posYarray[0]);
}

}  // namespace
}  // namespace latchkey::engine::testing
