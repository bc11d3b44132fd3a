// Touching hotspots and back buttons moves between scenes; a hotspot is named after the
// scene it opens.
#include "inventory_game.hpp"

namespace latchkey::engine::testing {
namespace {

class Navigation : public InventoryTest {
 protected:
  void SetUp() override {
    load();
    startPlay();
    game->goToScene("main1");
  }
};

struct RoomTouch {
  const char* from;
  const char* hotspot;
  const char* to;
};

class RoomHotspots : public Navigation, public ::testing::WithParamInterface<RoomTouch> {};

TEST_P(RoomHotspots, OpenTheirRoomWithOneArrowAndLeaveTheRoomPiecesAlone) {
  const RoomTouch& room = GetParam();
  game->goToScene(room.from);
  game->showRoomPieces(false);
  touch(scene(room.hotspot));
  EXPECT_EQ(game->currentScene(), room.to);
  EXPECT_EQ(game->currentlabel, room.to) << "the room's handler ran";
  EXPECT_EQ(arrowSounds(), 1);
  EXPECT_FALSE(roomPiecesVisible());
}

INSTANTIATE_TEST_SUITE_P(NamesAndAliases, RoomHotspots,
                         ::testing::Values(RoomTouch{"main1", "main2", "main2"},
                                           RoomTouch{"main2", "bmain1", "main1"},
                                           RoomTouch{"main2", "dmain3", "main3"},
                                           RoomTouch{"main2", "zoom21A", "zoom22"}),
                         [](const auto& info) { return std::string(info.param.hotspot); });

TEST_F(Navigation, ACloseUpHotspotOpensItAndHidesTheRoomPieces) {
  touch(scene("zoom3"));
  EXPECT_EQ(game->currentScene(), "zoom3");
  EXPECT_EQ(game->backFrame, "main1");
  EXPECT_EQ(arrowSounds(), 1);
  EXPECT_FALSE(roomPiecesVisible());
}

TEST_F(Navigation, NamesThatOpenNothing) {
  // "main" is a room name, but this timeline has no such label.
  game->goToScene("main2");
  touch(scene("main"));
  EXPECT_EQ(game->currentScene(), "main2");
  EXPECT_EQ(arrowSounds(), 1);

  game->goToScene("main1");
  collect(1);
  for (const char* name : {"fzoomdoor", "plaque", "i1"}) {
    touch(name == std::string("i1") ? slot(1) : scene(name));
    EXPECT_EQ(game->currentScene(), "main1") << name;
    EXPECT_TRUE(roomPiecesVisible()) << name;
  }
  EXPECT_EQ(arrowSounds(), 1);
}

TEST_F(Navigation, DownButtonReturnsToTheRoomAndSweeps) {
  collectAll({3, 4});
  touch(scene("zoom3"));
  game->setVar("puzzle3", 1);
  touch(scene("downbtn"));

  EXPECT_EQ(game->currentScene(), "main1");
  EXPECT_EQ(arrowSounds(), 2);
  EXPECT_TRUE(roomPiecesVisible());
  EXPECT_EQ(barFrames(), std::vector<int>{4});
}

class NavigationWithoutDownSweep : public InventoryTest {
 protected:
  void SetUp() override {
    GameConfig config = inventoryConfig();
    config.sweepOnDownButton = false;
    load(config);
    startPlay();
    game->goToScene("main1");
  }
};

TEST_F(NavigationWithoutDownSweep, DownButtonLeavesSpentItemsInTheBar) {
  collectAll({3, 4});
  touch(scene("zoom3"));
  game->setVar("puzzle3", 1);
  touch(scene("downbtn"));
  EXPECT_EQ(game->currentScene(), "main1");
  EXPECT_TRUE(roomPiecesVisible());
  EXPECT_EQ(barFrames(), (std::vector<int>{3, 4}));
}

TEST_F(Navigation, CloseButtonReturnsToTheCloseUpTheViewWasOpenedFrom) {
  collectAll({1, 6, 3});
  touch(scene("zoom12"));
  press(slot(2));
  releaseAt({0, 479});
  ASSERT_EQ(game->currentScene(), "iner1");
  EXPECT_FALSE(roomPiecesVisible());
  EXPECT_EQ(game->currentlabel, "zoom12") << "an inspect view is not where play resumes";

  game->setVar("puzzle3", 1);
  touch(scene("closeBtn"));
  EXPECT_EQ(game->currentScene(), "zoom12");
  EXPECT_EQ(arrowSounds(), 1 + 2);
  EXPECT_TRUE(roomPiecesVisible());
  EXPECT_EQ(barFrames(), (std::vector<int>{1, 6}));
  EXPECT_TRUE(slot(2)->visible());
}

TEST_F(Navigation, ClosingTheViewOfASpentItemTakesItOutOfTheBar) {
  collectAll({1, 6, 3});
  press(slot(2));
  releaseAt({0, 479});
  game->setVar("puzzlein1", 1);
  touch(scene("closeBtn"));

  EXPECT_EQ(game->currentScene(), "main1");
  EXPECT_EQ(barFrames(), (std::vector<int>{1, 3}));
  EXPECT_TRUE(slot(2)->visible());
  EXPECT_FALSE(slot(3)->visible());
}

TEST_F(Navigation, TheSweepSkipsRulesNotYetDueAndFramesNotInTheBar) {
  collectAll({1, 2, 4});
  game->setVar("puzzlein1", 1);  // item 6 is not in the bar
  game->inerwindowfun();
  EXPECT_EQ(barFrames(), (std::vector<int>{1, 2, 4}));

  game->setVar("door2", 1);
  game->inerwindowfun();
  EXPECT_EQ(barFrames(), (std::vector<int>{2, 4}));
}

}  // namespace
}  // namespace latchkey::engine::testing
