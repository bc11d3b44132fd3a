// G2's click puzzles and mini-puzzles played with the pointer on G2's real art: every
// button, tile, cell and direction button is reachable where it is drawn, the meters are
// long enough, and each puzzle solves and leads on as in play.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/g2/g2_real_art.hpp"
#include "tests/g2/g2_slide_solver.hpp"

namespace latchkey::testing {
namespace {

class G2PuzzlesOnRealArt : public ::testing::Test, public G2OnRealArt {
 protected:
  G2PuzzlesOnRealArt() { startPlay(); }

  // Taps the middle of what shows of the clip; fails when something else there takes it.
  ::testing::AssertionResult tap(Clip* clip) {
    if (!clip) return ::testing::AssertionFailure() << "no such clip";
    Point at = clip->visibleStageBounds().centre();
    Clip* hit = stage.hitTest(at);
    bool reached = false;
    for (Clip* c = hit; c && !reached; c = c->parent()) reached = c == clip;
    if (!reached)
      return ::testing::AssertionFailure()
             << clip->name() << " at (" << at.x << ", " << at.y << ") is covered by "
             << (hit ? hit->name() : std::string("nothing that takes input"));
    tapAt(at);
    return ::testing::AssertionSuccess();
  }
  // Opens a close-up or mini-puzzle as its hotspot does: the room's pieces of the HUD hide.
  void enter(const std::string& label) {
    game().goToScene(label);
    game().showRoomPieces(false);
  }
  // After a direction press: the wait, then the slide until the module takes input again.
  void settleSlide() {
    scheduler.advanceBy(300);
    for (int i = 0; i < 200 && !game().clip()->childrenTakeInput(); ++i) scheduler.advanceBy(50);
  }
  // Ticks until `clip` shows its last frame; the clip may go with its scene on the way.
  void playOut(Clip* clip) {
    std::weak_ptr<Clip> watched = clip->shared_from_this();
    for (int i = 0; i < 200; ++i) {
      if (Clip::Ptr c = watched.lock(); !c || c->currentFrame() == c->totalFrames()) return;
      stage.tick();
    }
  }
};

TEST_F(G2PuzzlesOnRealArt, EachClickPuzzleSolvesByItsOrderAndOffersItsItem) {
  struct Case {
    std::string closeUp, clip, armedBy, solves;
    std::vector<int> order;
    std::string item;
  };
  const Case cases[]{
      {"zoom4", "zm4_mc", "puzzle32", "puzzle3", g2::G2Game::zm4_mcfrmarr, "obj3"},
      {"zoom14", "zm14_mc", "puzzle42", "puzzle12", g2::G2Game::zm14_mcfrmarr, "obj12"},
      {"zoom29", "zm29_mc", "puzzle37", "puzzle24", g2::G2Game::zm29_mcfrmarr, "obj24"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closeUp);
    game().setVar(c.armedBy, 1);
    enter(c.closeUp);
    ASSERT_EQ(game().currentScene(), c.closeUp);
    Clip* clip = find(c.clip);
    Clip* meter = find("loadMc1");
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->currentFrame(), 1);
    for (std::size_t m = 1; m < c.order.size(); ++m) {
      ASSERT_TRUE(tap(clip->child("q" + std::to_string(c.order[m])))) << "press " << m;
      EXPECT_EQ(meter->currentFrame(), int(2 * m)) << "press " << m;
      scheduler.advanceBy(100);
    }
    EXPECT_EQ(game().var(c.solves), 1);
    scheduler.advanceBy(300);
    playOut(clip);
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    EXPECT_FALSE(game().inputLocked());
    Clip* item = clip->child(c.item);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->visibleInTree());
  }
}

TEST_F(G2PuzzlesOnRealArt, TurningEveryTileRightSolvesAndTheReceptaclePlaysOn) {
  game().setVar("puzzle14", 1);
  game().enablefalse();
  enter("zoom61");
  ASSERT_EQ(game().currentScene(), "zoom61");
  EXPECT_FALSE(game().inputLocked());
  Clip::Ptr board = find("puzz61")->shared_from_this();
  for (int k = 1; k <= 36; ++k) {
    Clip* tile = board->child("n" + std::to_string(k));
    ASSERT_NE(tile, nullptr) << k;
    EXPECT_EQ(tile->currentFrame(), 2 + (k - 1) % 3) << k;
    for (int guard = 0; guard < 8 && game().currentScene() == "zoom61" && tile->currentFrame() != 1;
         ++guard)
      ASSERT_TRUE(tap(tile)) << "tile " << k;
  }
  EXPECT_EQ(game().var("puzzle61"), 1);
  EXPECT_EQ(game().currentScene(), "zoom16");
  EXPECT_TRUE(game().inputLocked());
  playOut(find("zm16_mc"));
  EXPECT_FALSE(game().inputLocked());
  EXPECT_EQ(game().var("puzzle34"), 1);
}

TEST_F(G2PuzzlesOnRealArt, TheSlidingPiecesBoardSolvesByPlayAndTheGameGoesOn) {
  game().setVar("puzzle31", 1);
  game().enablefalse();
  enter("zoom62");
  ASSERT_EQ(game().currentScene(), "zoom62");
  Clip::Ptr board = find("puzz62")->shared_from_this();
  SlideSolver solver(*board);
  std::vector<SlideMove> moves = solver.solve({53, 60, 1, 8}, {4, 5, 56, 57});
  ASSERT_FALSE(moves.empty()) << "the board can be solved";
  for (const SlideMove& m : moves) {
    SCOPED_TRACE("q" + std::to_string(m.from) + " direction " + std::to_string(m.direction));
    ASSERT_EQ(game().var("puzzle62"), 0);
    Clip* from = board->child("q" + std::to_string(m.from));
    int piece = from->currentFrame();
    ASSERT_TRUE(tap(from));
    ASSERT_TRUE(tap(board->child("h" + std::to_string(m.direction))));
    settleSlide();
    if (game().var("puzzle62") == 1) break;
    EXPECT_EQ(board->child("q" + std::to_string(m.to))->currentFrame(), piece);
  }
  EXPECT_EQ(game().var("puzzle62"), 1);
  EXPECT_EQ(game().currentScene(), "zoom33");
  EXPECT_FALSE(game().inputLocked());
  EXPECT_EQ(game().var("puzzle40"), 1);
}

}  // namespace
}  // namespace latchkey::testing
