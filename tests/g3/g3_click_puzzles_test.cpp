// G3's six click puzzles played with the pointer on a stand-in library: each answers only
// once its clue is found, fills the meter two frames per right press, starts over on a wrong
// one and, solved, plays its clip from frame 3 to the end that offers its item.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/g3/g3_puzzle_stand_in.hpp"

namespace latchkey::testing {
namespace {

// Button numbers written as runs: {{1, 1}, {2, 3}} is 1, 2, 2, 2.
std::vector<int> runs(const std::vector<std::pair<int, int>>& counts) {
  std::vector<int> presses;
  // Appends `times` copies of `button`, so a count of 0 adds nothing. The zm23 order below comes
  // to 1 + 3 + 6 + 9 + 4 = 23 presses, which leaves the meter on frame 46.
  for (auto [button, times] : counts) presses.insert(presses.end(), std::size_t(times), button);
  return presses;
}

std::vector<int> upTo(int last) {
  std::vector<int> presses;
  for (int n = 1; n <= last; ++n) presses.push_back(n);
  return presses;
}

// `clue` has to be set before `scene` is entered, and `variable` goes from 0 to 1 on the last of
// `presses`. Each press is a number n that names the child "q" + n of `clip`.
struct Puzzle {
  const char* scene;
  const char* clip;
  const char* clue;
  const char* variable;
  std::vector<int> presses;
};

// Tests pick entries by position (0 is zm23, 1 is zm25, 3 is zm28, 4 is zm30), so a new puzzle
// belongs at the end.
const std::vector<Puzzle>& puzzles() {
  static const std::vector<Puzzle> all{
      {"zoom23", "zm23", "puzzle49", "puzzle23", runs({{1, 1}, {2, 3}, {3, 6}, {4, 9}, {5, 4}})},
      {"zoom25", "zm25", "puzzle24", "puzzle25", {1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 2}},
      {"zoom26", "zm26", "puzzle50", "puzzle26", {1, 2, 2, 1, 1, 1, 2, 1, 2, 2, 1, 2}},
      {"zoom28", "zm28", "i25_hit", "puzzle28", upTo(15)},
      {"zoom30", "zm30", "puzzle29", "puzzle30", upTo(9)},
      {"zoom36", "zm36", "puzzle52", "puzzle36", runs({{1, 6}, {2, 4}, {3, 7}, {4, 5}})},
  };
  return all;
}

class G3ClickPuzzles : public ::testing::Test {
 protected:
  // Has to come before `press` and `buttonFrame`, which build their paths from the `clip` set
  // here.
  void enter(const Puzzle& p) {
    game.goToScene(p.scene);
    clip = std::string(p.clip);
  }
  void press(int n) { g.touch(clip + ".q" + std::to_string(n)); }
  int meter() { return g.find("loadMc1")->currentFrame(); }
  int buttonFrame(int n) { return g.find(clip + ".q" + std::to_string(n))->currentFrame(); }

  G3PuzzleStandIn g;
  // Bound to `g`, so it must stay declared after it: members are initialised in order of
  // declaration.
  g3::G3Game& game = g.game();
  std::string clip;
};

TEST_F(G3ClickPuzzles, EachOrderFillsTheMeterAndPlaysTheClipFromFrame3AfterItsLastPress) {
  for (const Puzzle& p : puzzles()) {
    SCOPED_TRACE(p.clip);
    game.setVar(p.clue, 1);
    enter(p);
    for (std::size_t k = 0; k < p.presses.size(); ++k) {
      // Checked before each press, so an order accepted one press too early fails here.
      ASSERT_EQ(game.var(p.variable), 0) << "after press " << k;
      press(p.presses[k]);
      // `k` counts from 0, so the first press expects frame 2 and the eleventh and last of zm25
      // expects frame 22.
      ASSERT_EQ(meter(), 2 * int(k + 1)) << "press " << k + 1;
    }
    EXPECT_EQ(game.var(p.variable), 1);
    EXPECT_TRUE(game.inputLocked());
    EXPECT_FALSE(g.find(clip + ".q1")->hasListener(EventType::Press));
    g.wait(190);
    EXPECT_EQ(g.find(clip)->currentFrame(), 1) << "the clip waits 200 ms";
    g.wait(10);
    EXPECT_EQ(g.find(clip)->currentFrame(), 3);
    g.wait(1000);
    EXPECT_EQ(g.find(clip)->currentFrame(), g.find(clip)->totalFrames());
    EXPECT_FALSE(game.inputLocked()) << "the end action gives input back";
  }
}

TEST_F(G3ClickPuzzles, WithoutItsClueAPuzzleIgnoresPressesUntilTheSceneIsEnteredAgain) {
  const Puzzle& zm23 = puzzles()[0];
  enter(zm23);
  press(1);
  EXPECT_EQ(meter(), 1);
  // The counter rests at 1, not 0; a wrong press puts it back to the same value.
  EXPECT_EQ(game.zm23count, 1);
  EXPECT_EQ(buttonFrame(1), 1);

  game.setVar("puzzle49", 1);
  press(1);
  EXPECT_EQ(meter(), 1) << "the clue counts from the next entry on";
  // Going through another puzzle's scene makes the next `enter` a fresh entry, which is when the
  // clue is looked at.
  enter(puzzles()[1]);
  enter(zm23);
  press(1);
  EXPECT_EQ(meter(), 2);
}

TEST_F(G3ClickPuzzles, AWrongPressStartsOverAndIsNotTheFirstPressOfTheNextTry) {
  game.setVar("puzzle49", 1);
  enter(puzzles()[0]);  // 1, 2, 2, 2, 3, ...
  press(1);
  press(2);
  EXPECT_EQ(meter(), 4);
  // The order wants its second 2 here, so this 1 is wrong although it is also how the order
  // begins.
  press(1);
  EXPECT_EQ(meter(), 1);
  EXPECT_EQ(game.zm23count, 1);
  // Tells the two readings apart: had the wrong 1 opened a new try, this 2 would be right and the
  // meter would show 4.
  press(2);
  EXPECT_EQ(meter(), 1) << "the wrong 1 did not begin a new try";
  press(1);
  EXPECT_EQ(meter(), 2);
}

TEST_F(G3ClickPuzzles, ATryInProgressIsLostOnLeavingTheScene) {
  game.setVar("puzzle24", 1);
  const Puzzle& zm25 = puzzles()[1];
  enter(zm25);
  for (int n : {1, 2, 1}) press(n);
  EXPECT_EQ(meter(), 6);
  enter(puzzles()[0]);
  enter(zm25);
  EXPECT_EQ(meter(), 1);
  // The fourth press of zm25 is a 1 as well, so a place kept from before would take the meter to 8
  // instead of 2.
  press(1);
  EXPECT_EQ(meter(), 2) << "the order starts from its first press again";
}

TEST_F(G3ClickPuzzles, Zm28sSixteenthButtonBelongsToNoPressAndRestartsTheOrder) {
  game.setVar("i25_hit", 1);
  enter(puzzles()[3]);
  for (int n = 1; n <= 7; ++n) press(n);
  EXPECT_EQ(meter(), 14);
  // The order runs from 1 to 15, so 16 is wrong at whatever point it comes; here 8 was due.
  press(16);
  EXPECT_EQ(meter(), 1);
  for (int n = 1; n <= 15; ++n) press(n);
  EXPECT_EQ(meter(), 30);
  EXPECT_EQ(game.var("puzzle28"), 1);
}

TEST_F(G3ClickPuzzles, APressedButtonShowsFrame2For320msExceptInZm28) {
  game.setVar("puzzle49", 1);
  game.setVar("i25_hit", 1);
  enter(puzzles()[0]);
  press(1);
  EXPECT_EQ(buttonFrame(1), 2);
  g.wait(310);
  EXPECT_EQ(buttonFrame(1), 2);
  g.wait(10);
  EXPECT_EQ(buttonFrame(1), 1);

  enter(puzzles()[3]);
  press(1);
  EXPECT_EQ(buttonFrame(1), 1);
  EXPECT_EQ(meter(), 2);
}

TEST_F(G3ClickPuzzles, AWrongPressInZm30LetsEveryButtonUpAtOnce) {
  game.setVar("puzzle29", 1);
  enter(puzzles()[4]);
  press(1);
  press(2);
  EXPECT_EQ(buttonFrame(1), 2);
  // After 1 and 2 the order wants 3. No time is waited for, so the buttons come up through the
  // wrong press and not through the 320 ms running out.
  press(5);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(buttonFrame(n), 1) << "button " << n;
  EXPECT_EQ(meter(), 1);
}

TEST_F(G3ClickPuzzles, ASolvedPuzzleShowsItsLastFrameOnEveryEntry) {
  game.setVar("puzzle49", 1);
  // Set by hand, so the last frames seen below come from entering the scene and not from a clip
  // that has played.
  game.setVar("puzzle23", 1);
  enter(puzzles()[0]);
  Clip* zm23 = g.find("zm23");
  EXPECT_EQ(zm23->currentFrame(), zm23->totalFrames());
  EXPECT_FALSE(g.find("zm23.q1")->hasListener(EventType::Press));
  EXPECT_EQ(meter(), g.find("loadMc1")->totalFrames());
}

}  // namespace
}  // namespace latchkey::testing
