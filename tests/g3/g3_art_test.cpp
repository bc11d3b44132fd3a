// Every name G3's code reaches exists in G3's art, and the clips have the frames the rules
// count on.
#include <gtest/gtest.h>

#include "games/g3/g3_art_names.hpp"
#include "games/g3/g3_tables.hpp"
#include "tests/g3/g3_real_art.hpp"
#include "tests/support/fault_list.hpp"
#include "tests/support/real_art_test.hpp"

namespace latchkey::g3 {
namespace {

class G3Art : public latchkey::testing::RealArtTest {
 protected:
  G3Art() : RealArtTest("g3") {}

  std::string sceneOf(const std::string& clip) {
    for (const auto& [name, scene] : g3ClipScenes())
      if (name == clip) return scene;
    return {};
  }
};

TEST_F(G3Art, HoldsEveryNameTheCodeUses) {
  expectEveryName(g3ArtNames());
}

TEST_F(G3Art, ClipsHaveTheFramesTheRulesCount) {
  for (const engine::DialLockRule& lock : g3DialLocks())
    for (int k = 1; k < int(lock.answer->size()); ++k) {
      Clip* dial = onScene(sceneOf(lock.clip), lock.clip + ".q" + std::to_string(k));
      ASSERT_TRUE(dial) << lock.clip << " dial " << k;
      // The last frame is where a dial wraps, never a value it rests on.
      EXPECT_GT(dial->totalFrames(), (*lock.answer)[k]) << lock.clip << " dial " << k;
    }
  for (const engine::MiniPuzzleGate& finale : g3Finales()) {
    Clip* clip = onScene(finale.closeUp, finale.clip);
    ASSERT_TRUE(clip) << finale.clip;
    EXPECT_GT(clip->totalFrames(), finale.closingFrom)
        << finale.clip << " waits on " << kFinaleWaitFrame << " and closes from "
        << finale.closingFrom;
  }
  for (const SingleTarget& target : g3SingleTargets()) {
    Clip* clip = onScene(target.scene, target.target);
    ASSERT_TRUE(clip) << target.target;
    EXPECT_GT(clip->totalFrames(), 2) << target.target << " opens from frame 2";
  }
  Clip* door = onScene("main4", "door");
  ASSERT_TRUE(door);
  EXPECT_GT(door->totalFrames(), 2) << "the door plays from frame 2 to its end";
}

}  // namespace
}  // namespace latchkey::g3

namespace latchkey::testing {
namespace {

bool within(const Clip* clip, const Clip* ancestor) {
  for (; clip; clip = clip->parent())
    if (clip == ancestor) return true;
  return false;
}

// Each object is shown as its close-up shows it: free on entry, or in its clip once the clip
// has reached its last frame, whose end action offers it.
TEST(G3ArtObjects, EveryObjectTakesATouchAtItsCentreOnceOffered) {
  std::vector<std::string> faults;
  for (const engine::Pickup& pickup : g3::g3Pickups()) {
    G3OnRealArt art;
    art.startPlay();
    std::string scene;
    for (const auto& [item, closeUp] : g3::g3FreeObjectScenes())
      if (item == pickup.item) scene = closeUp;
    for (const auto& [clip, own] : g3::g3ClipScenes())
      if (clip == pickup.holder) scene = own;
    std::string object = "obj" + std::to_string(pickup.item);
    std::string path = pickup.holder.empty() ? object : pickup.holder + "." + object;
    art.game().goToScene(scene);
    if (Clip* holder = art.find(pickup.holder); holder && !pickup.holder.empty())
      holder->gotoAndStop(holder->totalFrames());
    Clip* clip = art.find(path);
    if (!clip || !clip->hasListener(EventType::Touch)) {
      faults.push_back(scene + ": " + path + " is not offered");
      continue;
    }
    Rect b = clip->stageBounds();
    Clip* hit = art.stage.hitTest({b.x + b.width / 2, b.y + b.height / 2});
    if (!within(hit, clip))
      faults.push_back(scene + ": " + path + " is covered by " + (hit ? hit->name() : "nothing"));
  }
  EXPECT_TRUE(faults.empty()) << listed(faults);
}

}  // namespace
}  // namespace latchkey::testing
