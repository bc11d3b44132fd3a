// G2's dial locks on a stand-in library: the right combination opens a lock only once its
// clue has been seen, and what the lock yields and takes away.
#include <gtest/gtest.h>

#include "games/g2/g2_tables.hpp"
#include "tests/g2/g2_stand_in.hpp"

namespace latchkey::testing {
namespace {

// Turns the dials of G2's locks by touch, presses "lock1" and reads whether the lock's variable
// rose. setDials brings each dial to its answer; the tests then vary the rest: the clue, one wrong
// dial, a lock already open, and the copy of a lock shown in a room.
void setDials(G2StandIn& g, const std::string& lock, const std::vector<int>& answer) {
  for (std::size_t k = 1; k < answer.size(); ++k) {
    Clip* dial = g.find(lock + ".q" + std::to_string(k));
    ASSERT_NE(dial, nullptr) << k;
    // The limit of 20 touches ends the loop when a dial cannot reach its answer, and the assertion
    // after it then reports that dial.
    for (int n = 0; n < 20 && dial->currentFrame() != answer[k]; ++n) g.touch(dial);
    ASSERT_EQ(dial->currentFrame(), answer[k]) << k;
  }
}

TEST(G2Locks, TheScrollLockOpensOnlyAfterTheScrollIsUnrolledAndThenTakesTheScrollAway) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  game.goToScene("zoom37");
  g.give(6);
  // Egg 1 has no part in this lock. It stands behind the scroll to show the bar closing up later.
  g.give(1);
  game.goToScene("zoom9");
  EXPECT_EQ(g.find("lock1")->currentFrame(), 1);
  setDials(g, "zm9_mc", g2::ansarrzzm9_mc);
  g.touch(g.find("lock1"));
  EXPECT_EQ(game.var("puzzle7"), 0) << "the scroll has not been unrolled";

  game.goToScene("iner1");
  g.touch(g.find("in1_mc"));
  g.playOut(g.find("in1_mc"));
  game.goToScene("zoom9");
  // Set again after the scene change; a dial already on its answer gets no touch.
  setDials(g, "zm9_mc", g2::ansarrzzm9_mc);
  g.touch(g.find("lock1"));
  EXPECT_EQ(game.var("puzzle7"), 1);
  Clip* lock = g.find("zm9_mc");
  g.playOut(lock);
  EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
  EXPECT_FALSE(game.inputLocked());
  // The scroll goes as part of the opening, with no scene change in between.
  EXPECT_EQ(g.slotOf(6), nullptr) << "the spent scroll left the bar";
  EXPECT_EQ(g.slotOf(1)->name(), "i1");
  EXPECT_TRUE(g.find("zm9_mc.obj7")->hasListener(EventType::Touch));
}

TEST(G2Locks, TheTwelveDialLockOpensWithAllTwelveAnswers) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  game.setVar("puzzle36", 1);
  game.goToScene("zoom26");
  // A copy, so the shared answer table stays as it is. Element 0 is not a dial, which makes index
  // 12 the twelfth.
  std::vector<int> wrong = g2::ansarrzzm26_mc;
  wrong[12] += 1;
  setDials(g, "zm26_mc", wrong);
  g.touch(g.find("lock1"));
  EXPECT_EQ(game.var("puzzle22"), 0) << "the twelfth dial is off by one";
  setDials(g, "zm26_mc", g2::ansarrzzm26_mc);
  g.touch(g.find("lock1"));
  EXPECT_EQ(game.var("puzzle22"), 1);
}

TEST(G2Locks, AnOpenedLockShowsItselfOpenInItsCloseUpAndInItsRoom) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  // Level 1 is open with the item on offer, level 2 is open with the item taken, so obj7 must be
  // hidden.
  game.setVar("puzzle7", 2);
  for (const char* scene : {"zoom9", "main2"}) {
    game.goToScene(scene);
    Clip* lock = g.find("zm9_mc");
    EXPECT_EQ(lock->currentFrame(), lock->totalFrames()) << scene;
    EXPECT_FALSE(g.find("zm9_mc.obj7")->visible()) << scene;
  }
}

TEST(G2Locks, ARoomsCopyOfALockNeverOpens) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  // With the clue seen and the dials set right, being in the room is all that is left to keep the
  // lock shut.
  game.setVar("puzzle41", 1);
  game.goToScene("zoom9");  // its button armed first; the room's set-up replaces it
  game.goToScene("main2");
  setDials(g, "zm9_mc", g2::ansarrzzm9_mc);
  Clip* copy = g.find("zm9_mc");
  g.touch(copy);
  Event latePress{EventType::Touch, copy, copy, {}};
  // Called directly because the room has no button to touch; the handler itself must refuse.
  game.checkfun_open(latePress);  // what a lock button's press runs
  EXPECT_EQ(game.var("puzzle7"), 0);
  EXPECT_TRUE(game.dialLock.button.expired()) << "rooms have no lock button";
}

}  // namespace
}  // namespace latchkey::testing
