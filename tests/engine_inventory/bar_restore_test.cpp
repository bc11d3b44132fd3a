// Play start rebuilds the bar from the store when a saved game exists, else empties it.
#include "inventory_game.hpp"

namespace latchkey::engine::testing {
namespace {

using BarRestore = InventoryTest;

TEST_F(BarRestore, WithoutASavedGameEverySlotStartsEmptyAndIsWrittenEmpty) {
  load();
  // The store holds an item for slot 1 but no "saved" entry, so play start must ignore the list
  // and overwrite it with an empty one.
  game->sharedobj->setList("inven1", slotList(4));
  startPlay();

  for (int k = 1; k <= GameContainer::kSlotCount; ++k) {
    EXPECT_FALSE(game->placed[k]) << k;
    EXPECT_FALSE(slot(k)->visible()) << k;
    EXPECT_EQ(slot(k)->currentFrame(), 1) << k;
    EXPECT_EQ(storedSlot(k), StoreList{}) << k;
  }
  EXPECT_EQ(game->posXarray.size(), std::size_t(GameContainer::kSlotCount));
  // Slots count from 1 and the position arrays from 0, so index 2 belongs to slot 3.
  EXPECT_EQ(game->posYarray.at(2), slot(3)->y());
}

TEST_F(BarRestore, ALaterVisitShowsTheSameItemsAndTheInspectedOneVisible) {
  load();
  startPlay();
  game->goToScene("main1");
  collectAll({2, 6, 5});
  // Slot 2 holds item 6, which has an inspect view; pressing and releasing it hides the slot. The
  // reload must show it again.
  press(slot(2));
  releaseAt({0, 479});
  ASSERT_FALSE(slot(2)->visible());

  reload();
  startPlay();
  EXPECT_EQ(barFrames(), (std::vector<int>{2, 6, 5}));
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(slot(k)->visible()) << k;
  EXPECT_EQ(game->strName[2], "i6");
  EXPECT_FALSE(slot(4)->visible());
}

TEST_F(BarRestore, AnAbsentOrShortListIsAnEmptySlot) {
  load();
  game->sharedobj->setText("saved", "saved");
  game->sharedobj->setList("inven1", slotList(3));
  // Three values where a full slot has four, the name being absent; slot 3 has no list at all.
  // Both must read as empty, and slot 4 must keep its place beyond the gap.
  game->sharedobj->setList("inven2", {true, true, std::int64_t{4}});
  game->sharedobj->setList("inven4", slotList(7));
  startPlay();

  EXPECT_TRUE(game->placed[1]);
  EXPECT_EQ(slot(1)->currentFrame(), 3);
  for (int k : {2, 3}) {
    EXPECT_FALSE(game->placed[k]) << k;
    EXPECT_FALSE(slot(k)->visible()) << k;
    EXPECT_EQ(slot(k)->currentFrame(), 1) << k;
  }
  EXPECT_TRUE(game->placed[4]);
  EXPECT_EQ(game->strName[4], "i7");
  EXPECT_EQ(storedSlot(2)->size(), 3u) << "reading leaves the store as it was";
}

TEST_F(BarRestore, TheSweepRemovesWhatIsSpentAtPlayStart) {
  load();
  startPlay();
  game->goToScene("main1");
  collectAll({3, 4, 1});

  reload();
  // Set before play starts, because that is when the sweep runs. The rule for puzzle3 removes item
  // 3, so 3, 4, 1 becomes 4, 1 and slot 1 is stored with item 4.
  game->setVar("puzzle3", 1);
  startPlay();
  EXPECT_EQ(barFrames(), (std::vector<int>{4, 1}));
  EXPECT_EQ(storedSlot(1), slotList(4));
}

}  // namespace
}  // namespace latchkey::engine::testing
