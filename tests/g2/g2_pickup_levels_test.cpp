// Every pickup of G2 on its real art: the item is offered in its close-up, as item K with
// `puzzle` K, from the level at which it can be had, and hidden from the next level on.
#include <gtest/gtest.h>

#include <string>

#include "games/g2/g2_art_names.hpp"
#include "games/g2/g2_tables.hpp"
#include "tests/g2/g2_real_art.hpp"

namespace latchkey::testing {
namespace {

// The close-up that shows item K: its scene clip's, or the one its free object lies in.
std::string closeUpOf(const g2::Pickup& pickup) {
  if (!pickup.holder.empty()) {
    for (const auto& [clip, scene] : g2::g2ClipScenes())
      if (clip == pickup.holder) return scene;
    return {};
  }
  for (const g2::ArtName& name : g2::g2ArtNames())
    if (name.path == "obj" + std::to_string(pickup.item) && name.scene.rfind("zoom", 0) == 0)
      return name.scene;
  return {};
}

// What else must hold for the clip to stand open.
void openHolder(g2::G2Game& game, const std::string& holder) {
  if (holder == "zm13_mc") game.setVar("i10_hit", 1);
  if (holder == "zm16_mc") {
    game.setVar("puzzle61", 1);
    game.setVar("puzzle34", 1);
  }
}

TEST(G2PickupLevels, EveryItemIsOfferedInItsCloseUpUntilTakenAndHiddenAfterwards) {
  for (const g2::Pickup& pickup : g2::g2Pickups()) {
    std::string object = "obj" + std::to_string(pickup.item);
    if (!pickup.holder.empty()) object = pickup.holder + "." + object;
    SCOPED_TRACE(object);
    std::string scene = closeUpOf(pickup);
    ASSERT_FALSE(scene.empty());
    const std::string variable = engine::pickupVariable(pickup);

    G2OnRealArt art;
    g2::G2Game& game = art.game();
    art.startPlay();
    openHolder(game, pickup.holder);
    game.setVar(variable, pickup.takenLevel - 1);
    game.goToScene(scene);
    Clip* clip = game.find(object);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->visible());
    EXPECT_TRUE(clip->hasListener(EventType::Touch));
    EXPECT_EQ(game.takeObject[1].frame, pickup.item);
    EXPECT_EQ(game.takeObject[1].variable, variable);

    game.goToScene(game.backFrame);
    game.setVar(variable, pickup.takenLevel);
    game.goToScene(scene);
    clip = game.find(object);
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->visible());
  }
}

}  // namespace
}  // namespace latchkey::testing
