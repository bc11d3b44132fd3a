// Every name G1's code reaches exists in G1's art, and the clips have the frames the rules
// count on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/g1/g1_art_names.hpp"
#include "games/g1/g1_tables.hpp"
#include "tests/support/real_art_test.hpp"

namespace latchkey::g1 {
namespace {

class G1Art : public latchkey::testing::RealArtTest {
 protected:
  G1Art() : RealArtTest("g1") {}
};

TEST_F(G1Art, HoldsEveryNameTheCodeUses) {
  expectEveryName(g1ArtNames());
}

TEST_F(G1Art, ClipsHaveTheFramesTheRulesCount) {
  // The scene each lock's clip lies in. A lock in the rules that is not listed here makes at()
  // throw, which fails the test.
  const std::map<std::string, std::string> lockScenes{
      {"zm10_mc", "zoom10"}, {"zm16_mc", "zoom16"}, {"zm18_mc", "zoom18"}};
  // Dials are numbered from 1 and entry 0 of an answer belongs to none, so an answer of size 6
  // means dials q1 to q5.
  for (const DialLockRule& lock : g1DialLocks())
    for (int k = 1; k < int(lock.answer->size()); ++k) {
      Clip* dial = onScene(lockScenes.at(lock.clip), lock.clip + ".q" + std::to_string(k));
      ASSERT_TRUE(dial) << lock.clip << " dial " << k;
      // The last frame is where a dial wraps, never a value it rests on.
      EXPECT_GT(dial->totalFrames(), (*lock.answer)[k]) << lock.clip << " dial " << k;
    }
  for (const auto& [scene, clip] : {std::pair{"zoom4", "zm4_mc"}, std::pair{"zoom20", "zm20_mc"},
                                    std::pair{"zoom34", "zm34_mc"}}) {
    // The result is dereferenced straight away, so each clip listed above must have a rule in the
    // table.
    const ClickPuzzleRule& puzzle = *std::find_if(
        g1ClickPuzzles().begin(), g1ClickPuzzles().end(),
        [clip = std::string(clip)](const ClickPuzzleRule& p) { return p.clip == clip; });
    Clip* meter = onScene(scene, "loadMc1");
    ASSERT_TRUE(meter) << scene;
    // The meter moves two frames for each right press, so an answer of six presses needs at least
    // 12.
    EXPECT_GE(meter->totalFrames(), 2 * (int(puzzle.answer->size()) - 1)) << scene;
    Clip* clipOnScene = onScene(scene, clip);
    ASSERT_TRUE(clipOnScene);
    // There must be frames left after playFrom for the clip to play.
    EXPECT_GT(clipOnScene->totalFrames(), puzzle.playFrom) << clip;
  }
  for (const char* finale : {"zm25_mc", "zm39_mc"}) {
    // Wrapping one side in a std::string compares the text, not the pointers.
    Clip* clip = onScene(finale == std::string("zm25_mc") ? "zoom25" : "zoom39", finale);
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->totalFrames(), 4) << finale << " waits on 3 and closes from 4";
  }
  // One sample of each kind of cell. The empty picture must be the last frame, since the rules
  // show an empty cell by that number.
  for (const std::string& path :
       {std::string("z61Dmc"), std::string("puzz61.i1"), std::string("puzz61.h16")}) {
    Clip* cell = onScene("zoom61", path);
    ASSERT_TRUE(cell) << path;
    EXPECT_EQ(cell->totalFrames(), kEmptyCell) << path;
  }
}

}  // namespace
}  // namespace latchkey::g1
