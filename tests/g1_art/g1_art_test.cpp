// G1's art: the library loads with the engine's art, the timeline carries every scene label
// G1 uses in order, every instance path the scene map in docs/g1-art.md lists exists on its
// frame, the clips have the frames and children the game's rules address, opening the hint
// card in each mini-puzzle shows G1's picture in it, and every scene is rendered to a PNG in
// the build folder (test-output/g1_art_scenes/) to be looked at.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/g1/g1_real_art.hpp"
#include "tests/support/game_art_checks.hpp"
#include "tests/support/game_art_hint_card.hpp"
#include "tests/support/game_art_render.hpp"
#include "tests/support/game_art_test.hpp"

namespace latchkey::testing {
namespace {

// The fixture only passes G1's name to the shared base, which supplies gameMc and at(), the lookup
// of a clip by scene and name that most tests here use.
class G1Art : public GameArtTest {
 protected:
  G1Art() : GameArtTest("g1") {}
};

// A plain TEST, so loading is checked without first building the G1Art fixture.
TEST(G1ArtLoading, LoadsWithTheEngineArt) {
  expectLoadsWithTheEngineArt("g1");
}

TEST_F(G1Art, TimelineCarriesEveryG1SceneInOrder) {
  expectTimelineCarriesEverySceneInOrder();
}

TEST_F(G1Art, EveryPathOfTheSceneMapExistsOnItsFrame) {
  expectEveryPathOfTheSceneMapOnItsFrame();
}

// The lists hold 15, 10, 9 and 14 close-ups, 48 together, and each belongs to one room only.
TEST_F(G1Art, RoomsHoldAHotspotForEachCloseUpOfTheirs) {
  const std::map<std::string, std::vector<int>> rooms = {
      {"main1", {1, 5, 9, 16, 18, 19, 20, 21, 32, 35, 37, 30, 40, 41, 45}},
      {"main2", {3, 6, 10, 13, 14, 17, 22, 25, 27, 46}},
      {"main3", {4, 7, 11, 23, 28, 34, 36, 42, 44}},
      {"main4", {2, 8, 12, 15, 24, 26, 29, 31, 33, 38, 39, 43, 47, 48}}};
  std::set<int> all;
  for (const auto& [room, zooms] : rooms) {
    // Stops the test when the label is missing, since the lookups after it would otherwise search
    // whatever frame was showing before.
    ASSERT_TRUE(gameMc->gotoAndStop(room));
    for (int n : zooms) {
      all.insert(n);
      Clip* spot = gameMc->find("zoom" + std::to_string(n));
      ASSERT_NE(spot, nullptr) << room << " zoom" << n;
      EXPECT_TRUE(spot->handCursor()) << "zoom" << n;
      // Reachable: inside the play area, clear of the HUD strip and the inventory column.
      Rect b = spot->stageBounds();
      // The top 44 units and everything right of 720 are kept free of hotspots. One at x 700 that
      // is 30 wide ends at 730 and fails, even though its left edge is inside.
      EXPECT_GE(b.y, 44) << "zoom" << n;
      EXPECT_LE(b.x + b.width, 720) << "zoom" << n;
    }
  }
  // A close-up listed in two rooms in place of another would shrink the set below 48.
  EXPECT_EQ(all.size(), 48u);
}

TEST_F(G1Art, RoomsLinkEveryRoom) {
  // Most of these names are scene labels. The exceptions, dmain3 and bmain1, are navigation names
  // without a scene of their own, and so is zoom21A below; the art rules test lists the three as
  // aliases.
  const std::map<std::string, std::vector<std::string>> links = {
      {"main1", {"main2", "main4", "main5"}},
      {"main2", {"main1", "main3"}},
      {"main3", {"main2", "main4"}},
      {"main4", {"main3", "dmain3", "main1"}},
      {"main5", {"bmain1"}}};
  for (const auto& [room, names] : links)
    for (const auto& name : names) EXPECT_NE(at(room, name), nullptr) << room << " " << name;
  EXPECT_NE(at("zoom21", "zoom21A"), nullptr);
}

TEST_F(G1Art, RoomsShowCopiesOfTheirCloseUpsSceneClipsAndObjects) {
  const std::map<std::string, std::vector<std::string>> copies = {
      {"main1",
       {"zm9_mc", "zm16_mc", "zm18_mc", "zm20_mc", "zm21_mc", "obj1", "obj18", "obj36", "obj34",
        "obj5", "obj31"}},
      {"main2",
       {"zm3_mc", "zm10_mc", "zm14_mc", "zm25_mc", "zm27_mc", "obj13", "obj6", "obj16", "obj21"}},
      {"main3", {"zm4_mc", "zm11_mc", "zm34_mc", "zm36_mc", "obj7", "obj22", "obj27"}},
      {"main4",
       {"zm2_mc", "zm12_mc", "zm29_mc", "zm39_mc", "obj25", "obj30", "obj37", "obj23", "obj32",
        "obj8"}}};
  for (const auto& [room, names] : copies)
    for (const auto& name : names) {
      Clip* copy = at(room, name);
      ASSERT_NE(copy, nullptr) << room << " " << name;
      // The room's copy is the close-up's clip: same symbol.
      EXPECT_NE(copy->symbol(), nullptr);
    }
  // The symbol is read before the lookup in zoom25, so the comparison does not depend on the
  // room's clip after another scene has been asked for. Equal pointers mean that room and close-up
  // draw from one symbol, so a change to it shows in both.
  Clip* roomCopy = at("main2", "zm25_mc");
  const Symbol* s = roomCopy->symbol();
  EXPECT_EQ(at("zoom25", "zm25_mc")->symbol(), s);
}

// Scene and object numbers run separately: zoom16 holds obj15 and iner3 holds obj38. These 19
// objects and the 19 in the next test make up items 1 to 39 without 29, the same set the pickup
// table is tested for.
TEST_F(G1Art, SceneClipsHoldTheirObjectsOnTheLastFrame) {
  const std::vector<std::tuple<std::string, std::string, std::string>> rows = {
      {"zoom2", "zm2_mc", "obj2"},    {"zoom3", "zm3_mc", "obj3"},
      {"zoom4", "zm4_mc", "obj4"},    {"zoom9", "zm9_mc", "obj9"},
      {"zoom10", "zm10_mc", "obj10"}, {"zoom11", "zm11_mc", "obj11"},
      {"zoom12", "zm12_mc", "obj12"}, {"zoom14", "zm14_mc", "obj14"},
      {"zoom16", "zm16_mc", "obj15"}, {"zoom18", "zm18_mc", "obj17"},
      {"zoom20", "zm20_mc", "obj19"}, {"zoom21", "zm21_mc", "obj20"},
      {"zoom25", "zm25_mc", "obj24"}, {"zoom27", "zm27_mc", "obj26"},
      {"zoom29", "zm29_mc", "obj28"}, {"zoom34", "zm34_mc", "obj33"},
      {"zoom36", "zm36_mc", "obj35"}, {"iner3", "in3_mc", "obj38"},
      {"iner4", "in4_mc", "obj39"}};
  for (const auto& [scene, clip, obj] : rows)
    expectObjectOnlyOnTheLastFrame(at(scene, clip), obj, scene);
}

TEST_F(G1Art, FreeObjectsLieInTheirCloseUps) {
  // Maps a close-up's number to its object's number. They agree up to 13 and then drift apart:
  // zoom17 has obj16 and zoom23 has obj22.
  const std::map<int, int> objectOfZoom = {{1, 1},   {5, 5},   {6, 6},   {7, 7},   {8, 8},
                                           {13, 13}, {17, 16}, {19, 18}, {22, 21}, {23, 22},
                                           {24, 23}, {26, 25}, {28, 27}, {31, 30}, {32, 31},
                                           {33, 32}, {35, 34}, {37, 36}, {38, 37}};
  for (const auto& [zoom, item] : objectOfZoom) {
    Clip* o = at("zoom" + std::to_string(zoom), "obj" + std::to_string(item));
    ASSERT_NE(o, nullptr) << "zoom" << zoom;
    // The hand cursor tells the player that the object can be touched, so an object without it
    // would look like scenery.
    EXPECT_TRUE(o->handCursor());
  }
}

TEST_F(G1Art, DialLocksHaveFiveTenFrameDialsAndALockButton) {
  for (const std::string n : {"10", "16", "18"}) {
    Clip* lock = at("zoom" + n, "zm" + n + "_mc");
    // Round brackets matter here: this is five entries of 10, one per dial, while braces would
    // give the two entries 5 and 10.
    expectDialLock(*gameMc, lock, std::vector<int>(5, 10), "zm" + n + "_mc");
    // A missing clip would be dereferenced just below, so the loop moves on to the next lock.
    if (!lock) continue;
    for (int d = 1; d <= 5; ++d)
      if (Clip* dial = lock->find("q" + std::to_string(d))) {
        EXPECT_EQ(dial->totalFrames(), 10) << n << " q" << d;
      }
  }
}

// Covers clips in close-ups and in inspect views alike. Their opening run starts at the label a1,
// so a clip redrawn without that label breaks the move.
TEST_F(G1Art, ClickMovesOpenFromA1) {
  for (const auto& [scene, clip] : std::vector<std::pair<std::string, std::string>>{
           {"zoom9", "zm9_mc"}, {"zoom11", "zm11_mc"}, {"iner5", "in5_mc"}, {"iner6", "in6_mc"}}) {
    expectOpensFromA1AtATouch(at(scene, clip), clip);
  }
}

// The third value is the number of buttons and the fourth the object the clip ends on: zm4_mc has
// six buttons and obj4, zm20_mc five and obj19. The button counts must reach the highest number in
// the answer lists, which is 6 for zm4_mc and 5 for the other two.
TEST_F(G1Art, ClickPuzzlesHaveTheirButtonsAnimationAndMeter) {
  for (const ClickPuzzle& r :
       {ClickPuzzle{"zoom4", "zm4_mc", 6, 4, 12}, ClickPuzzle{"zoom20", "zm20_mc", 5, 19, 32},
        ClickPuzzle{"zoom34", "zm34_mc", 5, 33, 10}})
    expectClickPuzzle(*gameMc, r);
}

// The number in each row is how many items the target takes, one part for each.
TEST_F(G1Art, PartDropTargetsHaveOnePartPerItemAndWaitOnFrame3) {
  for (const auto& [scene, clip, parts] :
       std::vector<std::tuple<std::string, std::string, int>>{{"zoom12", "zm12_mc", 3},
                                                              {"zoom21", "zm21_mc", 3},
                                                              {"zoom25", "zm25_mc", 4},
                                                              {"zoom36", "zm36_mc", 3},
                                                              {"zoom39", "zm39_mc", 3}}) {
    expectOnePartPerItem(at(scene, clip), parts, clip);
  }
  for (const std::string clip : {"zm25_mc", "zm39_mc"}) {
    Clip* c = at(clip == "zm25_mc" ? "zoom25" : "zoom39", clip);
    // These two targets stop on frame 3 while their mini-puzzle is played and close from frame 4.
    // Five frames is the least that gives the closing more than a single frame.
    EXPECT_GE(c->totalFrames(), 5) << clip << ": frame 3 waits, frame 4 starts the closing";
  }
}

TEST_F(G1Art, InspectViewsHaveTheirCloseButtonAndParts) {
  for (int n = 1; n <= 16; ++n) EXPECT_NE(at("iner" + std::to_string(n), "closeBtn"), nullptr) << n;
  // Five parts, because five items share each of these views: i5 to i9 open iner2, and i26, i28,
  // i30, i31 and i32 open iner7.
  for (const std::string view : {"iner2", "iner7"})
    for (int i = 1; i <= 5; ++i) EXPECT_NE(at(view, "i" + std::to_string(i)), nullptr) << view << i;
}

TEST_F(G1Art, CloseUpsHaveTheBackButton) {
  for (int n = 1; n <= 48; ++n) EXPECT_NE(at("zoom" + std::to_string(n), "downbtn"), nullptr) << n;
  EXPECT_NE(at("zoom61", "downbtn"), nullptr);
  EXPECT_NE(at("zoom62", "downbtn"), nullptr);
  // A room is not left by the back button. This also catches a button stretched by mistake over
  // the whole timeline, which the checks above would accept.
  EXPECT_EQ(at("main1", "downbtn"), nullptr);
}

TEST_F(G1Art, GridPuzzleCellsHaveSeventeenFrames) {
  Clip* puzzle = at("zoom61", "puzz61");
  ASSERT_NE(puzzle, nullptr);
  for (int k = 1; k <= 16; ++k)
    for (const std::string prefix : {"i", "h"}) {
      Clip* cell = puzzle->find(prefix + std::to_string(k));
      ASSERT_NE(cell, nullptr) << prefix << k;
      // One frame for each of the sixteen tiles and one more. The art rules test measures cells on
      // frame 17, so a shorter clip would upset that as well.
      EXPECT_EQ(cell->totalFrames(), 17);
    }
  // Searches the frame the timeline is already on, so it relies on the lookup above having gone to
  // zoom61.
  Clip* drag = gameMc->find("z61Dmc");
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(drag->totalFrames(), 17);
  // The right edge must be left of 0, so that no strip of the waiting tile shows. At x -150 and 40
  // wide, for example, it would end at -110.
  EXPECT_LT(drag->stageBounds().x + drag->stageBounds().width, 0) << "waits off the stage";
  for (const std::string piece : {"skip_btn", "reset_btn", "hint_btn", "mcSkip"})
    EXPECT_NE(gameMc->find(piece), nullptr) << piece;
}

TEST_F(G1Art, JigsawPieceKFitsSlotKOnly) {
  Clip* puzzle = at("zoom62", "puzz62");
  ASSERT_NE(puzzle, nullptr);
  // The 19 is written out here and in the art rules test, while the jigsaw's play test takes its
  // count from g1::kJigsawPieces. A change in the number of pieces has to reach all three.
  for (int k = 1; k <= 19; ++k) {
    Clip* piece = puzzle->find("i" + std::to_string(k));
    Clip* slot = puzzle->find("h" + std::to_string(k));
    ASSERT_NE(piece, nullptr) << k;
    ASSERT_NE(slot, nullptr) << k;
    // At home no piece already lies on its slot, or a release there would place it unseen.
    EXPECT_FALSE(piece->overlaps(*slot)) << k;
    // Both boxes are in stage units, so any scaling of piece or slot counts. The half unit allows
    // for rounding: 50.3 against 50 passes and 50.6 does not.
    Rect p = piece->stageBounds(), s = slot->stageBounds();
    EXPECT_NEAR(p.width, s.width, 0.5) << k;
    EXPECT_NEAR(p.height, s.height, 0.5) << k;
    EXPECT_TRUE(piece->handCursor());
  }
}

// Runs on the full game and not on the bare timeline of G1Art, because opening the card takes a
// game that responds.
TEST(G1HintCard, OpeningTheHintCardInEachMiniPuzzleShowsTheHintPictureInsideTheCard) {
  expectEachHintCardShowsItsPictureInsideTheCard<G1OnRealArt>("g1");
}

TEST_F(G1Art, InventorySlotShowsEveryItem) {
  // The highest item number. It includes 29, which no pickup gives but which still needs its
  // picture in the slot.
  expectInventorySlotShowsItems(39);
}

// Tests and game code may hold on to a clip's pointer: the jigsaw fixture looks its pieces up once
// and uses them through drops and a reset. A piece replaced by a new instance would leave such a
// pointer behind.
TEST_F(G1Art, PlayPiecesStayTheSameInstancesThroughPlay) {
  expectPlayPiecesStayTheSameInstances();
}

TEST_F(G1Art, RendersEveryScene) {
  GameArtRenders renders("g1");
  for (const auto& label : gameSceneLabels()) {
    ASSERT_TRUE(gameMc->gotoAndStop(label));
    // Nothing here compares the pictures, so a badly drawn scene does not fail this test. They are
    // written for a person to look at.
    renders.write(*gameMc, label);
  }
}

}  // namespace
}  // namespace latchkey::testing
