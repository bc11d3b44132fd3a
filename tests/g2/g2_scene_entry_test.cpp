// Every scene G2 binds, entered on G2's art with play started: each scene clip shows its
// first and last frame (running its start and end actions) without throwing, and every name
// the code reaches in that scene is there.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "games/g2/g2_art_names.hpp"
#include "games/g2/g2_tables.hpp"
#include "tests/g2/g2_real_art.hpp"
#include "tests/support/fault_list.hpp"
#include "tests/support/scene_entry_check.hpp"

namespace latchkey::testing {
namespace {

TEST(G2SceneEntry, EveryBoundSceneShowsItsClipsEndsAndHoldsTheNamesTheCodeUses) {
  const std::vector<std::string> faults =
      sceneEntryFaults<G2OnRealArt>(g2::g2ArtNames(), std::regex("(zm|in)[0-9]+_mc"));
  EXPECT_TRUE(faults.empty()) << listed(faults);
}

// A hotspot that something else covers cannot be touched, and the chain to the end of play
// visits every close-up with content.
TEST(G2SceneEntry, EveryRoomHotspotOfACloseUpWithContentTakesTheTouch) {
  std::vector<std::string> faults;
  for (const g2::SceneEntry& scene : g2::g2Scenes()) {
    if (scene.kind != g2::SceneEntry::Kind::CloseUp) continue;
    int number = std::stoi(scene.label.substr(4));
    if (number > 33) continue;  // plain close-ups may have no hotspot at all
    G2OnRealArt art;
    art.startPlay();
    art.game().goToScene(scene.room);
    art.stage.tick();  // the scene drawn as the player sees it
    Clip* hotspot = art.game().find(scene.label);
    if (!hotspot) {
      faults.push_back(scene.room + " has no " + scene.label);
      continue;
    }
    Rect b = hotspot->stageBounds();
    Clip* hit = art.stage.hitTest({b.x + b.width / 2, b.y + b.height / 2});
    while (hit && hit != hotspot) hit = hit->parent();
    if (!hit) faults.push_back(scene.room + ": the middle of " + scene.label + " is covered");
  }
  EXPECT_TRUE(faults.empty()) << listed(faults);
}

}  // namespace
}  // namespace latchkey::testing
