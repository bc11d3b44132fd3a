// G2's three click puzzles, pressed with the pointer: each right press moves the meter two
// frames on, a wrong one starts the try over, the buttons answer only once the clue has
// been seen, and the last right press opens the clip after a short locked wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/g2/g2_puzzle_stand_in.hpp"

namespace latchkey::testing {
namespace {

// Runs the three click puzzles from one table of cases, each giving the scene, the clip, the
// variables that arm and solve it, and the button order. A test raises the arming variable or
// visits the clue scene, enters the close-up, taps buttons and then reads the meter, the solving
// variable and the clip's frame. Arming comes before entry. Tests that loop over puzzles build a
// new game for each, so variables, input locks and scheduled waits do not carry over.
struct ClickPuzzleCase {
  std::string closeUp;
  std::string clip;
  std::string armedBy;
  std::string solves;
  // Button numbers in pressing order, repeats included: 2, 2, 1 means q2 twice and then q1.
  std::vector<int> order;
  // Frame the clip jumps to when the wait ends; it plays on from there to its last frame.
  int playsFrom;
  std::string item;  // the object the opened clip offers
};

const std::vector<ClickPuzzleCase> kPuzzles{
    {"zoom4", "zm4_mc", "puzzle32", "puzzle3", {5, 4, 2, 3, 1}, 3, "obj3"},
    {"zoom14", "zm14_mc", "puzzle42", "puzzle12", {2, 2, 1, 1, 1, 2, 2, 1, 1}, 2, "obj12"},
    {"zoom29", "zm29_mc", "puzzle37", "puzzle24", {1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4}, 2, "obj24"},
};

class G2ClickPuzzles : public ::testing::Test {
 protected:
  void enter(const ClickPuzzleCase& puzzle) { art.game().goToScene(puzzle.closeUp); }
  void press(const ClickPuzzleCase& puzzle, int button) {
    // A path that finds no clip makes the tap do nothing, so a wrong name shows up only in the
    // later expectations.
    art.tap(puzzle.clip + ".q" + std::to_string(button));
  }
  void pressAll(const ClickPuzzleCase& puzzle, const std::vector<int>& buttons) {
    for (int b : buttons) press(puzzle, b);
  }
  int meter() { return art.find("loadMc1")->currentFrame(); }

  G2PuzzleStandIn art;
};

TEST_F(G2ClickPuzzles, RightPressesFillTheMeterAndTheLastOpensTheClipAfter300ms) {
  for (const ClickPuzzleCase& puzzle : kPuzzles) {
    SCOPED_TRACE(puzzle.closeUp);
    G2PuzzleStandIn fresh;
    fresh.game().setVar(puzzle.armedBy, 1);
    fresh.game().goToScene(puzzle.closeUp);
    Clip* clip = fresh.find(puzzle.clip);
    Clip* meter = fresh.find("loadMc1");
    ASSERT_EQ(meter->currentFrame(), 1);
    for (std::size_t m = 1; m <= puzzle.order.size(); ++m) {
      EXPECT_EQ(fresh.game().var(puzzle.solves), 0) << "before press " << m;
      fresh.tap(*clip->child("q" + std::to_string(puzzle.order[m - 1])));
      // The meter rests on frame 1 when empty and on 2m after m right presses. The first press
      // therefore moves it by one frame and later ones by two: "zoom4" ends on 10, and the twelve
      // presses of "zoom29" end on 24.
      EXPECT_EQ(meter->currentFrame(), int(2 * m)) << "after press " << m;
    }
    EXPECT_EQ(fresh.game().var(puzzle.solves), 1);
    EXPECT_TRUE(fresh.game().inputLocked());
    // Stopping one millisecond short and then adding it pins the wait at exactly 300 ms.
    fresh.scheduler.advanceBy(299);
    EXPECT_EQ(clip->currentFrame(), 1);
    fresh.scheduler.advanceBy(1);
    EXPECT_EQ(clip->currentFrame(), puzzle.playsFrom);
    EXPECT_TRUE(clip->playing());
    fresh.ticks(clip->totalFrames());
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    EXPECT_FALSE(fresh.game().inputLocked()) << "the opened clip gives input back";
    EXPECT_TRUE(clip->child(puzzle.item)->visible());
  }
}

TEST_F(G2ClickPuzzles, PressedButtonShowsFrame2For100msWhetherRightOrWrong) {
  const ClickPuzzleCase& zm4 = kPuzzles[0];
  art.game().setVar(zm4.armedBy, 1);
  enter(zm4);
  Clip* right = art.find("zm4_mc.q5");
  Clip* wrong = art.find("zm4_mc.q1");
  press(zm4, 5);
  // After q5 the order wants q4, so q1 is wrong here. Both presses fall at the same scheduler
  // time, so one advance of 100 ms must release both.
  press(zm4, 1);
  EXPECT_EQ(right->currentFrame(), 2);
  EXPECT_EQ(wrong->currentFrame(), 2);
  art.scheduler.advanceBy(99);
  EXPECT_EQ(right->currentFrame(), 2);
  art.scheduler.advanceBy(1);
  EXPECT_EQ(right->currentFrame(), 1);
  EXPECT_EQ(wrong->currentFrame(), 1);
}

TEST_F(G2ClickPuzzles, WrongPressEmptiesTheMeterAndDoesNotCountAsTheFirstPress) {
  struct Case {
    const ClickPuzzleCase& puzzle;
    std::vector<int> presses;
  };
  // q2 q2 q2 in "zoom14": were the third press taken as the first of a new try, the meter
  // would show one right press.
  const std::vector<Case> cases{
      {kPuzzles[1], {2, 2, 2}},
      {kPuzzles[0], {5, 4, 3}},
      {kPuzzles[2], {1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 1}},
  };
  // Each list ends on its single wrong press. In "zoom29" that is the twelfth, so the reset has to
  // undo eleven right presses, a meter on frame 22.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.puzzle.closeUp);
    G2PuzzleStandIn fresh;
    fresh.game().setVar(c.puzzle.armedBy, 1);
    fresh.game().goToScene(c.puzzle.closeUp);
    for (int b : c.presses) fresh.tap(c.puzzle.clip + ".q" + std::to_string(b));
    EXPECT_EQ(fresh.find("loadMc1")->currentFrame(), 1);
    EXPECT_EQ(fresh.game().var(c.puzzle.solves), 0);
    // The full order follows without leaving the scene. Had the wrong q2 of "zoom14" counted as a
    // first press, the second q2 here would arrive where q1 is due.
    for (int b : c.puzzle.order) fresh.tap(c.puzzle.clip + ".q" + std::to_string(b));
    EXPECT_EQ(fresh.game().var(c.puzzle.solves), 1) << "tries are unlimited";
  }
}

TEST_F(G2ClickPuzzles, ButtonsAnswerOnlyAfterTheClueSceneWasSeen) {
  struct Case {
    const ClickPuzzleCase& puzzle;
    std::string clueScene;
  };
  for (const Case& c : {Case{kPuzzles[0], "zoom3"}, Case{kPuzzles[2], "zoom28"}}) {
    SCOPED_TRACE(c.puzzle.closeUp);
    G2PuzzleStandIn fresh;
    fresh.game().goToScene(c.puzzle.closeUp);
    Clip* first = fresh.find(c.puzzle.clip + ".q" + std::to_string(c.puzzle.order[0]));
    for (int b : c.puzzle.order) fresh.tap(c.puzzle.clip + ".q" + std::to_string(b));
    // No time has been advanced since the taps, so a button that had answered would still be
    // showing frame 2.
    EXPECT_EQ(first->currentFrame(), 1) << "an unarmed button does not even move";
    EXPECT_EQ(fresh.find("loadMc1")->currentFrame(), 1);
    EXPECT_EQ(fresh.game().var(c.puzzle.solves), 0);

    fresh.game().goToScene(c.clueScene);
    fresh.game().goToScene(c.puzzle.closeUp);
    for (int b : c.puzzle.order) fresh.tap(c.puzzle.clip + ".q" + std::to_string(b));
    EXPECT_EQ(fresh.game().var(c.puzzle.solves), 1);
  }
}

TEST_F(G2ClickPuzzles, LeavingInTheMiddleStartsTheOrderAfreshOnReturn) {
  const ClickPuzzleCase& zm29 = kPuzzles[2];
  art.game().setVar(zm29.armedBy, 1);
  enter(zm29);
  pressAll(zm29, {1, 1, 1, 2});
  // Four right presses at two frames each.
  ASSERT_EQ(meter(), 8);

  art.game().goToScene("zoom28");
  enter(zm29);
  EXPECT_EQ(meter(), 1);
  // The game's own counter is checked beside the meter, because an emptied meter alone would not
  // prove that the order starts over.
  EXPECT_EQ(art.game().zm29_mccount, 1);
  // Continuing where the try was left would be wrong here: the whole order solves it.
  pressAll(zm29, zm29.order);
  EXPECT_EQ(art.game().var(zm29.solves), 1);
}

TEST_F(G2ClickPuzzles, SolvedPuzzleIsShownOpenAndItsButtonsStayQuiet) {
  for (const ClickPuzzleCase& puzzle : kPuzzles) {
    SCOPED_TRACE(puzzle.closeUp);
    G2PuzzleStandIn fresh;
    fresh.game().setVar(puzzle.armedBy, 1);
    fresh.game().setVar(puzzle.solves, 1);
    fresh.game().goToScene(puzzle.closeUp);
    Clip* clip = fresh.find(puzzle.clip);
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    int meterFrame = fresh.find("loadMc1")->currentFrame();
    // A solved puzzle shows a full meter whatever its order's length: "zoom4" stops on 10 when
    // played but shows 24 on entry.
    EXPECT_EQ(meterFrame, fresh.find("loadMc1")->totalFrames());
    fresh.tap(*clip->child("q" + std::to_string(puzzle.order[0])));
    EXPECT_EQ(fresh.find("loadMc1")->currentFrame(), meterFrame);
    EXPECT_EQ(fresh.game().var(puzzle.solves), 1);
  }
}

}  // namespace
}  // namespace latchkey::testing
