// Every scene G1 binds, entered on G1's art with play started: each scene clip shows its
// first and last frame (running its start and end actions) without throwing, and every name
// the code reaches in that scene is there.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "games/g1/g1_art_names.hpp"
#include "tests/g1/g1_real_art.hpp"
#include "tests/support/fault_list.hpp"
#include "tests/support/scene_entry_check.hpp"

namespace latchkey::testing {
namespace {

TEST(G1SceneEntry, EveryBoundSceneShowsItsClipsEndsAndHoldsTheNamesTheCodeUses) {
  const std::vector<std::string> faults =
      sceneEntryFaults<G1OnRealArt>(g1::g1ArtNames(), std::regex("(zm|in)[0-9]+_mc"));
  EXPECT_TRUE(faults.empty()) << listed(faults);
}

}  // namespace
}  // namespace latchkey::testing
