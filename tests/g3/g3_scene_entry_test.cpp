// Every scene G3 binds, entered on G3's art with play started: each scene clip shows its
// first and last frame (running its start and end actions) without throwing, and every name
// the code reaches in that scene is there.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "games/g3/g3_art_names.hpp"
#include "tests/g3/g3_real_art.hpp"
#include "tests/support/fault_list.hpp"
#include "tests/support/scene_entry_check.hpp"

namespace latchkey::testing {
namespace {

TEST(G3SceneEntry, EveryBoundSceneShowsItsClipsEndsAndHoldsTheNamesTheCodeUses) {
  const std::vector<std::string> faults =
      sceneEntryFaults<G3OnRealArt>(g3::g3ArtNames(), std::regex("(zm|in)[0-9]+|door"));
  EXPECT_TRUE(faults.empty()) << listed(faults);
}

}  // namespace
}  // namespace latchkey::testing
