// G1's handlers driving the engine's mechanisms on a stand-in library.
#include <gtest/gtest.h>

#include "games/g1/g1_tables.hpp"
#include "tests/g1/g1_stand_in.hpp"

namespace latchkey::testing {
namespace {

class G1Flow : public ::testing::Test {
 protected:
  // answer[0] is not used: dial q1 is turned to answer[1], and so on up to q5. A failed ASSERT
  // ends only this helper, not the test that called it.
  void setDials(const std::vector<int>& answer) {
    for (int k = 1; k <= 5; ++k) {
      Clip* dial = g.find("zm10_mc.q" + std::to_string(k));
      ASSERT_NE(dial, nullptr) << "dial " << k;
      // A dial that does not turn would keep a while-loop waiting for ever.
      for (int n = 0; n < dial->totalFrames() && dial->currentFrame() != answer[k]; ++n)
        g.touch(dial);
      ASSERT_EQ(dial->currentFrame(), answer[k]) << "dial " << k;
    }
  }

  // Declared before game, which is a reference into it and is bound while the fixture is being
  // built.
  G1StandIn g;
  g1::G1Game& game = g.game();
};

TEST_F(G1Flow, DialLockOpensOnlyOnceItsClueIsSeenAndOffersTheBunny) {
  game.goToScene("zoom10");
  EXPECT_EQ(game.backFrame, "main2");
  EXPECT_EQ(game.currentlabel, "zoom10");
  setDials(g1::ansarrzzm10_mc);

  // The dials are already right, so the missing clue alone keeps the lock shut.
  g.touch(g.find("lock1"));
  EXPECT_EQ(game.var("puzzle10"), 0) << "the clue pieces have not been seen together yet";

  game.setVar("puzzle50", 1);
  g.touch(g.find("lock1"));
  EXPECT_EQ(game.var("puzzle10"), 1);
  EXPECT_TRUE(game.inputLocked());
  // Lets the opening clip run to its end, where input is unlocked and the bunny can be touched.
  g.ticks(10);
  Clip* lock = g.find("zm10_mc");
  EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
  EXPECT_FALSE(game.inputLocked());
  Clip* bunny = g.find("zm10_mc.obj10");
  EXPECT_TRUE(bunny->visible());
  EXPECT_TRUE(bunny->hasListener(EventType::Touch));
}

TEST_F(G1Flow, OpenedLockShowsFinishedAndHidesTheTakenBunny) {
  // Level 1 means opened and level 2 means the bunny is taken as well, so the lock still shows
  // open but empty.
  game.setVar("puzzle10", 2);
  game.goToScene("zoom10");
  Clip* lock = g.find("zm10_mc");
  EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
  EXPECT_FALSE(g.find("zm10_mc.obj10")->visible());
}

TEST_F(G1Flow, RoomHidesByLevelsAndItsLockCopyNeverOpens) {
  struct Case {
    const char* variable;
    int level;
    std::vector<const char*> hidden;
  };
  // Each clip must show one level below its limit and be hidden at it: zoom25 shows with puzzle24
  // at 1 and is gone at 2.
  for (const Case& c : {Case{"puzzle24", 2, {"zoom25"}}, Case{"puzzle10", 2, {"zoom10"}},
                        Case{"puzzle13", 1, {"obj13", "zoom13"}}}) {
    G1StandIn fresh;
    fresh.game().setVar(c.variable, c.level - 1);
    fresh.game().goToScene("main2");
    for (const char* name : c.hidden) EXPECT_TRUE(fresh.find(name)->visible()) << name;
    // The room is left and entered again because its clips are hidden as it is set up.
    fresh.game().goToScene("zoom10");
    fresh.game().setVar(c.variable, c.level);
    fresh.game().goToScene("main2");
    for (const char* name : c.hidden) EXPECT_FALSE(fresh.find(name)->visible()) << name;
  }

  // The close-up's button was armed first; the room's set-up replaces it.
  game.setVar("puzzle50", 1);
  game.goToScene("zoom10");
  game.goToScene("main2");
  EXPECT_EQ(game.currentlabel, "main2");
  // The clue is seen and the dials are right, so the only thing that can keep puzzle10 at 0 is
  // that this is the room's copy.
  setDials(g1::ansarrzzm10_mc);
  Clip* copy = g.find("zm10_mc");
  g.touch(copy);
  Event latePress{EventType::Touch, copy, copy, {}};
  game.checkfun_open(latePress);  // what a lock button's press runs
  EXPECT_EQ(game.var("puzzle10"), 0);
  EXPECT_TRUE(game.dialLock.button.expired()) << "rooms have no lock button";
}

TEST_F(G1Flow, CompletedFinaleWaitsOnFrame3AndOnlyTheCloseUpSendsToTheGrid) {
  // The same level gives two results: the room rests its copy on frame 3, while entering the
  // close-up leads straight on to the grid, with "main2" as the way back.
  game.setVar("puzzle24", 1);
  game.goToScene("main2");
  EXPECT_EQ(game.currentScene(), "main2");
  EXPECT_EQ(g.find("zm25_mc")->currentFrame(), 3);

  game.goToScene("zoom25");
  EXPECT_EQ(game.currentScene(), "zoom61");
  EXPECT_EQ(game.backFrame, "main2");
}

// Carries the tile of tray cell `from` with the pointer and lets go where the carried tile
// covers board cell `to` and no other cell.
void carry(G1StandIn& g, int from, int to) {
  Point a{trayCell(from).x + 5, trayCell(from).y + 5};
  Point b = boardCell(to);
  g.dragFrom(a, b);
}

TEST_F(G1Flow, GridSolvedInPlayReturnsToTheFinaleWhichStartsClosing) {
  game.setVar("puzzle24", 1);
  game.goToScene("zoom61");
  Clip* board = g.find("puzz61");
  // The i cells are the tray and the h cells the board. A cell's frame is the number of the tile
  // in it, and 17 means empty.
  EXPECT_EQ(board->child("i7")->currentFrame(), 7);
  EXPECT_EQ(board->child("h7")->currentFrame(), 17);

  carry(g, 1, 2);
  carry(g, 2, 2);  // occupied: tile 2 goes back to the tray
  EXPECT_EQ(board->child("h2")->currentFrame(), 1);
  EXPECT_EQ(board->child("i2")->currentFrame(), 2);
  EXPECT_EQ(board->child("i1")->currentFrame(), 17);

  // Reset sends the placed tile 1 from board cell 2 back to its tray cell.
  g.touch(g.find("reset_btn"));
  EXPECT_EQ(board->child("i1")->currentFrame(), 1);
  EXPECT_EQ(board->child("h2")->currentFrame(), 17);

  // The grid is solved when tile k lies in cell k, for all sixteen.
  for (int k = 1; k <= 16; ++k) carry(g, k, k);
  EXPECT_EQ(game.var("puzzle61"), 0) << "the result waits 300 ms";
  g.scheduler.advanceBy(300);
  EXPECT_EQ(game.var("puzzle61"), 1);
  EXPECT_EQ(game.currentScene(), "zoom25");
  EXPECT_EQ(game.var("puzzle47"), 1);
  EXPECT_TRUE(g.find("zm25_mc")->playing());
}

TEST_F(G1Flow, ClickPuzzleNeedsItsClueAndResetsOnAWrongPress) {
  game.goToScene("zoom4");
  // Without the clue the button takes no presses, though the hand cursor still shows over it.
  EXPECT_FALSE(g.find("zm4_mc.q3")->hasListener(EventType::Press));
  EXPECT_TRUE(g.find("zm4_mc.q3")->handCursor());

  game.setVar("puzzle49", 1);
  // Going away and back sets zoom4 up afresh, now with the clue seen.
  game.goToScene("iner2");
  game.goToScene("zoom4");
  auto press = [&](int n) { g.press(g.find("zm4_mc.q" + std::to_string(n))); };
  Clip* meter = g.find("loadMc1");
  // The right order is 3, 2, 4, 5, 6, 1. Two right presses bring the meter to frame 4, and a
  // pressed button shows frame 2 for 100 ms.
  press(3);
  press(2);
  EXPECT_EQ(meter->currentFrame(), 4);
  EXPECT_EQ(g.find("zm4_mc.q2")->currentFrame(), 2);
  g.scheduler.advanceBy(100);
  EXPECT_EQ(g.find("zm4_mc.q2")->currentFrame(), 1);
  // Wrong as a third press, and not taken as the first press of a new try either: the meter falls
  // back to 1, and the full order has to follow.
  press(3);
  EXPECT_EQ(meter->currentFrame(), 1);
  for (int n : {3, 2, 4, 5, 6}) press(n);
  EXPECT_EQ(game.var("puzzle4"), 0);
  press(1);
  EXPECT_EQ(game.var("puzzle4"), 1);
  EXPECT_TRUE(game.inputLocked());
  // The puzzle counts as solved at the last press, but its clip starts playing from frame 4 only
  // after 300 ms.
  g.scheduler.advanceBy(300);
  EXPECT_EQ(g.find("zm4_mc")->currentFrame(), 4);
  EXPECT_TRUE(g.find("zm4_mc")->playing());
}

TEST_F(G1Flow, ClueViewCountsAsSeenOnlyWithAllFivePiecesAndKeepsTheResumePoint) {
  game.goToScene("zoom10");
  // For these four, 1 is enough to count as a piece held; puzzle9 needs 2, because 1 only means
  // opened.
  for (const char* v : {"puzzle5", "puzzle6", "puzzle7", "puzzle8"}) game.setVar(v, 1);
  game.setVar("puzzle9", 1);  // opened but its piece not taken
  game.goToScene("iner2");
  EXPECT_EQ(game.var("puzzle50"), 0);
  EXPECT_TRUE(g.find("i4")->visible());
  EXPECT_FALSE(g.find("i5")->visible());
  // The view does not become the place to resume; the close-up shown before it does.
  EXPECT_EQ(game.currentlabel, "zoom10");

  // The pieces are counted on entering the view, so it is left and opened again after the change.
  game.goToScene("zoom10");
  game.setVar("puzzle9", 2);
  game.goToScene("iner2");
  EXPECT_EQ(game.var("puzzle50"), 1);
  EXPECT_TRUE(g.find("i5")->visible());
}

}  // namespace
}  // namespace latchkey::testing
