// Removing an item closes the gap behind it, and the store follows the bar at once.
#include "inventory_game.hpp"

namespace latchkey::engine::testing {
namespace {

class Compaction : public InventoryTest {
 protected:
  void SetUp() override {
    load();
    startPlay();
    game->goToScene("main1");
  }
};

TEST_F(Compaction, RemovingTheSecondOfFiveShiftsTheRestDown) {
  collectAll({1, 2, 3, 4, 5});
  // The argument is the item's frame, not a slot number; here item 2 happens to sit in slot 2.
  game->visiblefalse(2);

  EXPECT_EQ(barFrames(), (std::vector<int>{1, 3, 4, 5}));
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(slot(k)->visible()) << k;
    // The slot's name must move along with its frame, or later lookups by name would find the
    // wrong item.
    EXPECT_EQ(game->strName[k], "i" + std::to_string(slot(k)->currentFrame())) << k;
  }
  EXPECT_FALSE(game->placed[5]);
  EXPECT_FALSE(slot(5)->visible());
  EXPECT_EQ(storedSlot(1), slotList(1));
  EXPECT_EQ(storedSlot(2), slotList(3));
  EXPECT_EQ(storedSlot(3), slotList(4));
  EXPECT_EQ(storedSlot(4), slotList(5));
  EXPECT_EQ(storedSlot(5), StoreList{});
}

TEST_F(Compaction, RemovingTheLastItemMovesNothingAndWritesTheBar) {
  collectAll({1, 2, 3});
  game->visiblefalse(3);

  EXPECT_EQ(barFrames(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(slot(3)->visible());
  EXPECT_EQ(storedSlot(2), slotList(2));
  EXPECT_EQ(storedSlot(3), StoreList{});
}

TEST_F(Compaction, OnlyTheFirstGapCloses) {
  collectAll({1, 2, 3, 4, 5});
  // Two gaps made without compacting: after slot 1 and after slot 3.
  for (int k : {2, 4}) {
    // Clearing the slot directly, not through visiblefalse, leaves the bar as 1, _, 3, _, 5 for
    // the single rearrange below.
    game->placed[k] = false;
    slot(k)->setVisible(false);
  }
  game->rearrange();

  // Item 3 moves into slot 2, giving 1, 3, _, _, 5: one call closes one gap, and slot 5 keeps its
  // item.
  EXPECT_EQ(slot(2)->currentFrame(), 3);
  EXPECT_TRUE(game->placed[2]);
  EXPECT_FALSE(game->placed[3]);
  EXPECT_FALSE(game->placed[4]);
  EXPECT_TRUE(game->placed[5]) << "the later gap stays";
  EXPECT_EQ(storedSlot(5), slotList(5));
}

TEST_F(Compaction, AnItemHiddenForItsInspectViewMovesHiddenAndLastobjFollows) {
  collectAll({1, 2, 3, 6});
  press(slot(4));
  releaseAt({0, 479});
  ASSERT_EQ(game->currentScene(), "iner1");
  // lastobj names the slot, not the item: "i4" is slot 4, which holds item 6.
  ASSERT_EQ(game->lastobj, "i4");

  // Item 6 moves from slot 4 to slot 3 while its inspect view is open. It has to stay hidden
  // there, and lastobj has to change to "i3", since closing the view shows the slot that lastobj
  // names.
  game->visiblefalse(2);
  EXPECT_EQ(slot(3)->currentFrame(), 6);
  EXPECT_TRUE(game->placed[3]);
  EXPECT_FALSE(slot(3)->visible());
  EXPECT_FALSE(slot(4)->visible());
  EXPECT_FALSE(game->placed[4]);
  EXPECT_EQ(game->lastobj, "i3");
  // Storing it as visible means a restart during inspection does not lose sight of the item.
  EXPECT_EQ(storedSlot(3), slotList(6)) << "stored as visible";

  touch(scene("closeBtn"));
  EXPECT_EQ(game->currentScene(), "main1");
  EXPECT_TRUE(slot(3)->visible());
}

TEST_F(Compaction, PuttingAnItemBackByFrameReoccupiesItsSlot) {
  collectAll({1, 2, 3});
  game->visiblefalse(3);
  // The slot is found by the frame it shows, so this works because the freed slot 3 still shows
  // frame 3.
  game->visibletrue(3);
  EXPECT_EQ(barFrames(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(slot(3)->visible());
  EXPECT_EQ(storedSlot(3), slotList(3));
}

TEST_F(Compaction, AFrameNoSlotShowsChangesNothing) {
  collectAll({2, 3});
  // Every free slot shows frame 1 after a fresh start, so 7 and 8 are shown nowhere.
  game->visiblefalse(7);
  game->visibletrue(8);
  EXPECT_EQ(barFrames(), (std::vector<int>{2, 3}));
  EXPECT_FALSE(slot(3)->visible());
  EXPECT_EQ(storedSlot(3), StoreList{});
}

}  // namespace
}  // namespace latchkey::engine::testing
