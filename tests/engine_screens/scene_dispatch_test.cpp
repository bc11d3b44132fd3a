// The container binds the game's scenes from the table the game gives once, and takes the
// game's settings as they are: a bar the engine's art cannot show is refused at once.
#include <stdexcept>

#include "screens_game.hpp"

namespace latchkey::engine::testing {
namespace {

using SceneDispatch = ScreensTest;

TEST_F(SceneDispatch, TheGameIsAskedForItsScenesOnceHoweverOftenTheyAreBoundAndShown) {
  load();
  game->bindSceneHandlers();
  game->bindSceneHandlers();
  for (const char* label : {"main1", "zoom3", "main1", "zoom3"}) game->goToScene(label);
  game->knownScenes();
  game->resumable("zoom3");

  EXPECT_EQ(game->scenesAsked, 1);
  EXPECT_EQ(game->currentlabel, "zoom3");
  EXPECT_EQ(game->backFrame, "main1");
}

TEST_F(SceneDispatch, ABarSizeOutsideOneToTheArtsSlotCountIsRefused) {
  for (int slots : {-1, GameContainer::kSlotCount + 1}) {
    GameConfig bad;
    bad.inventorySlots = slots;
    EXPECT_THROW(load(bad), std::invalid_argument) << slots;
  }
}

}  // namespace
}  // namespace latchkey::engine::testing
