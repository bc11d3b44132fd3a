// Every name G2's code reaches exists in G2's art, and the clips have the frames the rules
// count on.
#include "games/g2/g2_art_names.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "games/g2/g2_game.hpp"
#include "games/g2/g2_tables.hpp"
#include "tests/support/real_art_test.hpp"

namespace latchkey::g2 {
namespace {

// Checks the names and frame counts that G2's code takes for granted against the real art. One
// test hands the whole name list to the base fixture. The other puts each clip on stage in its
// close-up, which closeUpOf looks up in the shared clip-to-scene table, and compares its length
// with the frames the rules use.
class G2Art : public latchkey::testing::RealArtTest {
 protected:
  G2Art() : RealArtTest("g2") {}

  std::string closeUpOf(const std::string& clip) {
    for (const auto& [name, scene] : g2ClipScenes())
      if (name == clip) return scene;
    return {};
  }
};

TEST_F(G2Art, HoldsEveryNameTheCodeUses) {
  expectEveryName(g2ArtNames());
}

TEST_F(G2Art, ClipsHaveTheFramesTheRulesCount) {
  // Dials are named from q1, so element 0 of an answer is skipped and k serves as both index and
  // name.
  for (const DialLockRule& lock : g2DialLocks())
    for (int k = 1; k < int(lock.answer->size()); ++k) {
      Clip* dial = onScene(closeUpOf(lock.clip), lock.clip + ".q" + std::to_string(k));
      ASSERT_TRUE(dial) << lock.clip << " dial " << k;
      // The last frame is where a dial wraps, never a value it rests on.
      EXPECT_GT(dial->totalFrames(), (*lock.answer)[k]) << lock.clip << " dial " << k;
    }
  for (const engine::MiniPuzzleGate* gate : {&kZm16Gate, &kZm33Gate}) {
    Clip* clip = onScene(gate->closeUp, gate->clip);
    ASSERT_TRUE(clip) << gate->clip;
    EXPECT_GT(clip->totalFrames(), gate->closingFrom)
        << gate->clip << " waits on 3 and closes from 4";
  }
  // The check is strict, so a clip needs a frame beyond the one it plays from: zm4_mc, starting at
  // 3, needs four or more.
  const std::map<std::string, int> clickPuzzlePlaysFrom{
      {"zm4_mc", 3}, {"zm14_mc", 2}, {"zm29_mc", 2}};
  for (const auto& [name, from] : clickPuzzlePlaysFrom) {
    Clip* clip = onScene(closeUpOf(name), name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->totalFrames(), from) << name;
  }
  for (const char* receptacle : {"zm8_mc", "zm27_mc", "zm13_mc"}) {
    Clip* clip = onScene(closeUpOf(receptacle), receptacle);
    ASSERT_TRUE(clip) << receptacle;
    EXPECT_GT(clip->totalFrames(), 2) << receptacle << " opens from frame 2";
  }
}

}  // namespace
}  // namespace latchkey::g2
