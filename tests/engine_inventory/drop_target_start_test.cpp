// The start action of a drop target, read from the game's drop rules: a set target shows the
// parts its flags have filled, and once its last flag is set it shows its last frame.
#include "engine/scenes/scene_clip_actions.hpp"
#include "inventory_game.hpp"

namespace latchkey::engine::testing {
namespace {

using DropTargetStart = InventoryTest;

TEST_F(DropTargetStart, ASetTargetShowsItsFilledPartsAndOnceFullItsLastFrame) {
  load();
  startPlay();
  game->goToScene("zoom3");
  Clip* target = scene("zm3set");
  // The set fills i1_hit, then i2_hit; parts p1 and p2 are theirs.
  for (const auto& [first, second] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 1}}) {
    game->setVar("i1_hit", first);
    game->setVar("i2_hit", second);
    target->gotoAndStop(1);
    startDropTarget(*game, "zm3set");

    const bool full = second == 1;
    EXPECT_EQ(target->currentFrame(), full ? target->totalFrames() : 1) << first << second;
    EXPECT_FALSE(target->playing());
    if (!full) {
      EXPECT_EQ(target->child("p1")->visible(), first == 1);
      EXPECT_FALSE(target->child("p2")->visible());
    }
  }
}

}  // namespace
}  // namespace latchkey::engine::testing
