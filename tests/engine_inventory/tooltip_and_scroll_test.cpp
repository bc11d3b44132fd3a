// The bar's tooltip names the item under the pointer; its scroll bar moves the column.
#include <cmath>

#include "inventory_game.hpp"
#include "platform/stage/scroll_bar.hpp"

namespace latchkey::engine::testing {
namespace {

class TooltipAndScroll : public InventoryTest {
 protected:
  void SetUp() override {
    load();
    startPlay();
    game->goToScene("main1");
  }
  Clip* column() const { return scene("mcContent.mcContainer"); }
};

TEST_F(TooltipAndScroll, TheTooltipNamesTheItemTheSlotShowsNow) {
  collectAll({2, 4});
  stage.pointerMove(slot(1)->visibleStageBounds().centre());
  EXPECT_EQ(tooltip(), "coin");
  stage.pointerMove({400, 300});
  EXPECT_EQ(tooltip(), "");

  game->visiblefalse(2);
  stage.pointerMove(slot(1)->visibleStageBounds().centre());
  EXPECT_EQ(tooltip(), "gear");
}

// The names come from the game's translation table; a name the table lacks stays as the
// item table gives it.
TEST_F(TooltipAndScroll, TheTooltipNamesTheItemInTheChosenLanguage) {
  collectAll({2, 4, 5});
  game->languge = "french";
  struct Case {
    int slot;
    const char* name;
  };
  for (Case c : {Case{1, "pièce"}, Case{2, "engrenage"}, Case{3, "lens"}}) {
    stage.pointerMove(slot(c.slot)->visibleStageBounds().centre());
    EXPECT_EQ(tooltip(), c.name) << "slot " << c.slot;
  }
  press(slot(2));
  EXPECT_EQ(tooltip(), "engrenage") << "a press names it too";
}

TEST_F(TooltipAndScroll, TheTooltipShowsBesideThePointedSlotAndIsHiddenWithNoneShown) {
  Clip* card = hud("tooltipCard");
  Clip* field = hud("txtObject");
  EXPECT_FALSE(card->visible());
  EXPECT_FALSE(field->visible()) << "an empty field would still cover the room";
  collectAll({2, 4, 5});
  for (int k : {2, 3}) {
    const Rect at = slot(k)->visibleStageBounds();
    stage.pointerMove(at.centre());
    ASSERT_TRUE(card->visible());
    const Rect shown = card->stageBounds();
    EXPECT_NEAR(shown.centre().y, at.centre().y, 1) << "level with slot " << k;
    EXPECT_LE(shown.right(), at.x) << "beside slot " << k << ", not over it";
  }
  stage.pointerMove({400, 300});
  EXPECT_FALSE(card->visible());
  EXPECT_FALSE(field->visible());
}

TEST_F(TooltipAndScroll, APressShowsTheNameAndTheReleaseClearsIt) {
  collect(5);
  press(slot(1));
  stage.pointerMove({400, 300});
  EXPECT_EQ(tooltip(), "lens") << "shown while dragged away from the slot";
  releaseAt({400, 300});
  EXPECT_EQ(tooltip(), "");
}

TEST_F(TooltipAndScroll, TheColumnEasesOutToTheScrolledPlace) {
  Clip& track = *hud("_mcScrollbar")->child("track");
  double range = column()->boundsInParent().height - 800;
  ASSERT_GT(range, 0);

  stage.pointerDown(track.visibleStageBounds().centre());
  stage.pointerUp(track.visibleStageBounds().centre());
  double fraction = game->scrollBar->fraction();
  ASSERT_GT(fraction, 0);
  double target = -std::round(range * fraction);

  scheduler.advanceBy(100);
  EXPECT_LT(column()->y(), 0.6 * target) << "an exponential ease-out covers most of it at once";
  scheduler.advanceBy(400);
  EXPECT_EQ(column()->y(), target);

  game->update(1);
  scheduler.advanceBy(500);
  EXPECT_EQ(column()->y(), -range);
}

}  // namespace
}  // namespace latchkey::engine::testing
