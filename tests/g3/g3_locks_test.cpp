// G3's five dial locks and six click-moves on a stand-in library: each opens only with its
// own answer and once its clue is seen, and its end action offers what lies inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/g3/g3_stand_in.hpp"

namespace latchkey::testing {
namespace {

// One row describes a lock from its closed state to what it yields. The test gives spentClue to
// the bar, requires clue to be raised before the answer counts, expects variable to go from 0 to
// 1, and then looks for objects as children of clip.
struct LockCase {
  std::string scene;
  std::string clip;
  std::vector<int> answer;  // dial 1 first
  std::string clue;
  std::string variable;
  int spentClue;  // the item that leaves the bar when the lock opens, or 0
  std::vector<std::string> objects;
};

// Answers are dial frames, and their number is the number of dials set: for zm38 the row {9, 3}
// means q1 on frame 9 and q2 on frame 3, and no other dial is touched.
const std::vector<LockCase> kLocks{
    {"zoom12", "zm12", {2, 4, 3, 6, 5}, "puzzle45", "puzzle12", 14, {"obj18", "obj11"}},
    {"zoom20", "zm20", {2, 4, 5, 3, 6}, "puzzle48", "puzzle20", 20, {"obj26"}},
    {"zoom22", "zm22", {9, 3, 4, 6, 7}, "puzzle21", "puzzle22", 0, {"obj22"}},
    {"zoom32", "zm32", {5, 8, 6, 7, 3}, "puzzle51", "puzzle32", 30, {"obj33"}},
    {"zoom38", "zm38", {9, 3}, "puzzle37", "puzzle38", 0, {"obj34"}},
};

// Touches each dial until it shows its frame, giving at most totalFrames touches, so a dial has to
// come round again to reach a lower frame. A dial already in place gets no touch. A failed
// assertion here ends only this helper, and the calling test goes on.
void setDials(G3StandIn& g, const LockCase& lock, const std::vector<int>& frames) {
  for (std::size_t k = 0; k < frames.size(); ++k) {
    Clip* dial = g.find(lock.clip + ".q" + std::to_string(k + 1));
    ASSERT_NE(dial, nullptr) << lock.clip << " dial " << k + 1;
    // A dial that does not turn would keep a while-loop waiting for ever.
    for (int n = 0; n < dial->totalFrames() && dial->currentFrame() != frames[k]; ++n)
      g.touch(dial);
    ASSERT_EQ(dial->currentFrame(), frames[k]) << lock.clip << " dial " << k + 1;
  }
}

TEST(G3DialLocks, EachOpensOnlyWithItsAnswerOnceItsClueIsSeenAndOffersWhatItHolds) {
  for (const LockCase& lock : kLocks) {
    SCOPED_TRACE(lock.scene);
    G3StandIn g;
    g.startPlay();
    // Item 2 has no part in these locks. It is given beside the spent clue so that the later check
    // for exactly {2} shows that the clue alone left the bar; where spentClue is 0, nothing may
    // leave.
    if (lock.spentClue) g.give(lock.spentClue);
    g.give(2);
    g.game().goToScene(lock.scene);
    Clip* button = g.find("lock1");

    setDials(g, lock, lock.answer);
    g.touch(button);
    EXPECT_EQ(g.game().var(lock.variable), 0) << "right answer, clue not seen";

    // With the clue now seen, the wrong dials are the only thing left to keep the lock shut.
    g.game().setVar(lock.clue, 1);
    std::vector<int> wrong = lock.answer;
    // The replacement differs from the answer whatever the last frame is: 1 becomes 2 and the rest
    // become 1, so {2, 4, 3, 6, 5} is tried as {2, 4, 3, 6, 1}.
    wrong.back() = wrong.back() == 1 ? 2 : 1;
    setDials(g, lock, wrong);
    g.touch(button);
    EXPECT_EQ(g.game().var(lock.variable), 0) << "one dial off";

    setDials(g, lock, lock.answer);
    g.touch(button);
    EXPECT_EQ(g.game().var(lock.variable), 1);
    EXPECT_EQ(button->currentFrame(), 2);
    // Input stays locked while the clip plays and is freed at its last frame, where the objects
    // become visible and touchable.
    EXPECT_TRUE(g.game().inputLocked());
    Clip* clip = g.find(lock.clip);
    g.playOut(clip);
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    EXPECT_FALSE(g.game().inputLocked());
    EXPECT_EQ(g.barFrames(), std::vector<int>{2}) << "the spent clue left the bar";
    for (const std::string& object : lock.objects) {
      EXPECT_TRUE(clip->child(object)->visible()) << object;
      EXPECT_TRUE(clip->child(object)->hasListener(EventType::Touch)) << object;
    }
  }
}

TEST(G3DialLocks, TheTwoObjectsOfZm12AreTakenInEitherOrderAndTheHotspotWaitsForBoth) {
  for (bool ballFirst : {true, false}) {
    SCOPED_TRACE(ballFirst ? "item 18 first" : "item 11 first");
    G3StandIn g;
    g.startPlay();
    // Level 1 means opened but not emptied, so the scene is entered with both objects on offer and
    // no dials to set.
    g.game().setVar("puzzle12", 1);
    g.game().goToScene("zoom12");
    std::vector<std::string> order{"zm12.obj18", "zm12.obj11"};
    if (!ballFirst) std::swap(order[0], order[1]);
    g.touch(g.find(order[0]));
    // Taking an object needs time on the scheduler, so the levels and the bar are read only after
    // this wait.
    g.scheduler.advanceBy(1000);
    g.game().goToScene("main2");
    EXPECT_TRUE(g.find("zoom12")->visible()) << "one object still lies in the lock";
    g.game().goToScene("zoom12");
    g.touch(g.find(order[1]));
    g.scheduler.advanceBy(1000);
    // Two variables record the emptying: puzzle12 at 2 and puzzle55 at 1 together let main2 hide
    // the hotspot.
    EXPECT_EQ(g.game().var("puzzle12"), 2);
    EXPECT_EQ(g.game().var("puzzle55"), 1);
    std::vector<int> bar = g.barFrames();
    // The bar keeps the order of taking, which the two rounds reverse, so it is sorted before
    // comparing.
    std::sort(bar.begin(), bar.end());
    EXPECT_EQ(bar, (std::vector<int>{11, 18}));
    g.game().goToScene("main2");
    EXPECT_FALSE(g.find("zoom12")->visible());
  }
}

TEST(G3ClickMoves, ATouchOpensTheClipOnceAndItsEndOffersItsItem) {
  struct Case {
    std::string scene;
    std::string clip;
    std::string variable;
    int item;  // 0: the clip holds nothing, it is a clue
  };
  const std::vector<Case> cases{
      {"zoom2", "zm2", "puzzle2", 5},     {"zoom9", "zm9", "puzzle9", 13},
      {"zoom33", "zm33", "puzzle33", 32}, {"iner1", "in1", "puzzle45", 0},
      {"iner5", "in5", "puzzle49", 0},    {"iner7", "in7", "puzzle51", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // A fresh game for each case keeps the levels and bar items of one clip out of the next.
    G3StandIn g;
    g.startPlay();
    g.game().goToScene(c.scene);
    Clip* clip = g.find(c.clip);
    g.touch(clip);
    EXPECT_EQ(g.game().var(c.variable), 1);
    EXPECT_TRUE(g.game().inputLocked());
    EXPECT_EQ(clip->currentFrame(), 2) << "played from a1";
    g.playOut(clip);
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    EXPECT_FALSE(g.game().inputLocked());
    g.touch(clip);
    EXPECT_EQ(g.game().var(c.variable), 1) << "a second touch does nothing";
    // The clips that are only clues stop at level 1, with nothing to take and no level 2 to reach.
    if (!c.item) continue;
    Clip* object = clip->child("obj" + std::to_string(c.item));
    ASSERT_TRUE(object->visible());
    g.touch(object);
    g.scheduler.advanceBy(1000);
    EXPECT_EQ(g.game().var(c.variable), 2);
    EXPECT_EQ(g.barFrames(), std::vector<int>{c.item});

    // Going out to main1 makes the scene's entry run again, now at level 2: the clip must rest on
    // its last frame without offering the item a second time.
    g.game().goToScene("main1");
    g.game().goToScene(c.scene);
    clip = g.find(c.clip);
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames()) << "shown open on the next entry";
    EXPECT_FALSE(clip->child("obj" + std::to_string(c.item))->visible());
  }
}

}  // namespace
}  // namespace latchkey::testing
