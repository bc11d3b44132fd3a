// The two receptacles that stand before a mini-puzzle, and the end of play, on a stand-in
// library: filled, they wait on frame 3; only the close-up sends the player into the
// mini-puzzle; solved, they play their closing part once.
#include <gtest/gtest.h>

#include "tests/g2/g2_stand_in.hpp"

namespace latchkey::testing {
namespace {

// Filling the box by hand has to lead all the way into the mini-puzzle: the fourth drop sets
// puzzle14 and locks the input, and the scene changes once the clip has played.
TEST(G2Receptacles, TheLastPieceOnThePuzzleBoxLeadsToTheTurningTiles) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  game.goToScene("zoom16");
  for (int piece : {7, 8, 12, 13}) g.give(piece);
  for (int piece : {7, 8, 12, 13}) g.drop(piece, "zm16_mc");
  EXPECT_EQ(game.var("puzzle14"), 1);
  EXPECT_TRUE(game.inputLocked());
  // playOut returns at once on a clip that is not playing, so the clock moves on before it is
  // called.
  g.scheduler.advanceBy(10);
  g.playOut(g.find("zm16_mc"));
  EXPECT_EQ(game.currentScene(), "zoom61");
  // The way back from the mini-puzzle is the room, not the close-up, which would only send the
  // player in again.
  EXPECT_EQ(game.backFrame, "main2");
}

// Setting puzzle14 directly stands for the four drops. It comes before the scene is entered
// because the entry picks the frame of the box.
TEST(G2Receptacles, AFilledBoxWaitsOnFrame3AndOnlyItsCloseUpSendsOnToTheMiniPuzzle) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  game.setVar("puzzle14", 1);
  game.goToScene("main2");
  EXPECT_EQ(game.currentScene(), "main2");
  EXPECT_EQ(g.find("zm16_mc")->currentFrame(), 3);
  // The second round shows that the redirect is not used up by the first visit: puzzle61 stays
  // unset, so zoom16 gives way to zoom61 again.
  for (int entry = 0; entry < 2; ++entry) {
    game.goToScene("zoom16");
    EXPECT_EQ(game.currentScene(), "zoom61") << "until the mini-puzzle is solved";
    game.goToScene("main2");
  }
}

// With both variables set, entering the close-up resumes the box from its waiting frame 3, so it
// is already on frame 4 and playing.
TEST(G2Receptacles, OnceTheTilesAreSolvedTheBoxPlaysOnOnceAndThenStaysOpen) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  game.setVar("puzzle14", 1);
  game.setVar("puzzle61", 1);
  game.enablefalse();  // as the mini-puzzle's solve leaves it
  game.goToScene("zoom16");
  EXPECT_EQ(game.currentScene(), "zoom16");
  EXPECT_EQ(game.var("puzzle34"), 1);
  // Checked before the clip has played out: the stored progress does not wait for the end of the
  // closing part.
  EXPECT_EQ(game.sharedobj->getInt("puzzle34"), 1);
  Clip* box = g.find("zm16_mc");
  EXPECT_EQ(box->currentFrame(), 4);
  EXPECT_TRUE(box->playing());
  g.playOut(box);
  EXPECT_EQ(box->currentFrame(), box->totalFrames());
  EXPECT_FALSE(game.inputLocked());
  EXPECT_TRUE(g.find("zm16_mc.obj14")->hasListener(EventType::Touch));

  // The room and the close-up each hold their own zm16_mc, so the clip is looked up again after
  // every scene change instead of reusing box.
  for (const char* scene : {"main2", "zoom16"}) {
    game.goToScene(scene);
    Clip* again = g.find("zm16_mc");
    EXPECT_EQ(again->currentFrame(), again->totalFrames()) << scene;
    EXPECT_FALSE(again->playing()) << scene;
  }
}

// The same entry to zoom33 is made twice: with puzzle62 unset it turns into zoom62, and with it
// set the scene stays and the clip plays.
TEST(G2EndOfPlay, TheClockCaseClosesAfterTheSlidingPiecesAndTheGameEndsASecondLater) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  game.setVar("puzzle31", 1);
  game.goToScene("zoom33");
  EXPECT_EQ(game.currentScene(), "zoom62");

  game.setVar("puzzle62", 1);
  game.goToScene("zoom33");
  EXPECT_EQ(game.var("puzzle40"), 1);
  EXPECT_FALSE(game.inputLocked()) << "the closing part plays with the input free";
  Clip* caseClip = g.find("zm33_mc");
  g.playOut(caseClip);
  EXPECT_EQ(caseClip->currentFrame(), caseClip->totalFrames());
  EXPECT_TRUE(game.inputLocked());
  EXPECT_EQ(game.currentScene(), "zoom33");
  // 999 ms and then 1 ms pin the delay to exactly 1000 ms, counted from the last frame of the
  // clip.
  g.scheduler.advanceBy(999);
  EXPECT_EQ(game.currentScene(), "zoom33");
  g.scheduler.advanceBy(1);
  EXPECT_EQ(game.currentScene(), "cong");
  EXPECT_FALSE(game.inputLocked());
}

// The ending must not hang on the close-up's clip: main3 has its own zm33_mc, which plays to its
// end and starts the same one second wait.
TEST(G2EndOfPlay, LeavingTheClockCaseWhileItClosesStillEndsTheGameFromTheRoom) {
  G2StandIn g;
  g2::G2Game& game = g.game();
  game.setVar("puzzle31", 1);
  game.setVar("puzzle62", 1);
  game.goToScene("zoom33");
  // One frame lets the close-up begin to close, so that the player leaves partway through.
  g.ticks(1);
  g.navigate("downbtn");
  EXPECT_EQ(game.currentScene(), "main3");
  Clip* copy = g.find("zm33_mc");
  g.playOut(copy);
  EXPECT_EQ(copy->currentFrame(), copy->totalFrames());
  g.scheduler.advanceBy(1000);
  EXPECT_EQ(game.currentScene(), "cong");
}

}  // namespace
}  // namespace latchkey::testing
