// G2's art: the library loads with the engine's art and passes the engine's own check, the
// timeline carries every scene label G2 binds in order, every instance path the scene map in
// docs/g2-art.md lists exists on its frame, the clips have the frames and children the
// game's rules address, each drawing defines the paints and clips it names, and every scene
// is rendered to a PNG (g2art_scenes/ in the folder the test runs from) to be looked at. The
// hint card of each mini-puzzle, opened in play, shows G2's own hint picture inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/settings/settings.hpp"
#include "tests/g2/g2_real_art.hpp"
#include "tests/support/game_art_checks.hpp"
#include "tests/support/game_art_hint_card.hpp"
#include "tests/support/game_art_render.hpp"
#include "tests/support/game_art_test.hpp"

namespace latchkey::testing {
namespace {

class G2Art : public GameArtTest {
 protected:
  G2Art() : GameArtTest("g2") {}
};

TEST(G2ArtLoading, LoadsWithTheEngineArtAndHasWhatTheEngineUses) {
  expectLoadsWithTheEngineArt("g2");
}

TEST_F(G2Art, TimelineCarriesEveryG2SceneInOrder) {
  expectTimelineCarriesEverySceneInOrder();
}

TEST_F(G2Art, EveryPathOfTheSceneMapExistsOnItsFrame) {
  expectEveryPathOfTheSceneMapOnItsFrame();
}

// What each room must hold for its rules: a hotspot per close-up, the copies of the scene
// clips it binds actions to, and the pictures of the items lying free in its close-ups.
struct RoomContent {
  std::string room;
  std::vector<int> closeUps;
  std::vector<std::string> copies;
  std::vector<int> objects;
};

const std::vector<RoomContent>& roomContents() {
  static const std::vector<RoomContent> rooms = {
      {"main1",
       {1, 3, 6, 8, 11, 18, 19, 28, 29, 37, 38, 40, 41, 45},
       {"zm29_mc", "zm8_mc", "zm18_mc", "zm6_mc"},
       {1, 9, 16}},
      {"main2",
       {7, 9, 10, 16, 20, 26, 27, 46},
       {"zm27_mc", "zm16_mc", "zm26_mc", "zm9_mc"},
       {5, 8, 17}},
      {"main3",
       {2, 4, 13, 17, 21, 24, 25, 30, 31, 33, 35, 42, 44},
       {"zm24_mc", "zm4_mc", "zm33_mc", "zm13_mc"},
       {2, 18, 25}},
      {"main4",
       {5, 12, 14, 15, 22, 23, 32, 34, 36, 39, 43, 47, 48},
       {"zm14_mc", "zm32_mc"},
       {10, 13, 19, 20}}};
  return rooms;
}

TEST_F(G2Art, RoomsHoldTheirHotspotsSceneClipCopiesAndItemPictures) {
  std::set<int> all;
  for (const RoomContent& r : roomContents()) {
    ASSERT_TRUE(gameMc->gotoAndStop(r.room));
    for (int n : r.closeUps) {
      all.insert(n);
      Clip* spot = gameMc->find("zoom" + std::to_string(n));
      ASSERT_NE(spot, nullptr) << r.room << " zoom" << n;
      EXPECT_TRUE(spot->handCursor()) << "zoom" << n;
    }
    for (const auto& name : r.copies) {
      Clip* copy = gameMc->find(name);
      ASSERT_NE(copy, nullptr) << r.room << " " << name;
      const Symbol* roomSymbol = copy->symbol();
      const std::string closeUp = "zoom" + name.substr(2, name.size() - 5);
      EXPECT_EQ(at(closeUp, name)->symbol(), roomSymbol)
          << name << ": the copy is the close-up's clip";
      ASSERT_TRUE(gameMc->gotoAndStop(r.room));
    }
    for (int k : r.objects)
      EXPECT_NE(gameMc->find("obj" + std::to_string(k)), nullptr) << r.room << " obj" << k;
  }
  EXPECT_EQ(all.size(), 48u) << "every close-up has its hotspot in a room";
}

TEST_F(G2Art, FreeItemsLieInTheirCloseUps) {
  const std::map<int, int> itemOfZoom = {{1, 1},   {2, 2},   {7, 5},   {10, 8},  {11, 9},
                                         {12, 10}, {15, 13}, {19, 16}, {20, 17}, {21, 18},
                                         {22, 19}, {23, 20}, {30, 25}};
  for (const auto& [zoom, item] : itemOfZoom) {
    Clip* o = at("zoom" + std::to_string(zoom), "obj" + std::to_string(item));
    ASSERT_NE(o, nullptr) << "zoom" << zoom;
    EXPECT_TRUE(o->handCursor());
  }
}

TEST_F(G2Art, SceneClipsShowTheirItemOnTheLastFrameOnly) {
  const std::vector<std::tuple<std::string, std::string, int>> rows = {
      {"zoom4", "zm4_mc", 3},    {"zoom6", "zm6_mc", 4},    {"zoom8", "zm8_mc", 6},
      {"zoom9", "zm9_mc", 7},    {"zoom13", "zm13_mc", 11}, {"zoom14", "zm14_mc", 12},
      {"zoom16", "zm16_mc", 14}, {"zoom18", "zm18_mc", 15}, {"zoom24", "zm24_mc", 21},
      {"zoom26", "zm26_mc", 22}, {"zoom27", "zm27_mc", 23}, {"zoom29", "zm29_mc", 24},
      {"zoom32", "zm32_mc", 26}};
  for (const auto& [scene, name, item] : rows)
    expectObjectOnlyOnTheLastFrame(at(scene, name), "obj" + std::to_string(item), name);
}

TEST_F(G2Art, DialLocksHaveDialsThatCanShowTheirAnswers) {
  // Answers from the locks' clues; a dial never rests on its last frame.
  const std::map<std::string, std::vector<int>> answers = {
      {"6", {4, 10, 2, 5, 3}},
      {"9", {2, 9, 12, 13, 8}},
      {"18", {3, 6, 9, 4, 5}},
      {"24", {7, 5, 2, 4, 6}},
      {"26", {2, 4, 5, 3, 2, 4, 2, 4, 3, 4, 3, 2}},
      {"32", {3, 6, 2, 4, 5}}};
  for (const auto& [n, answer] : answers) {
    std::vector<int> frames;
    for (int value : answer) frames.push_back(value + 1);
    expectDialLock(*gameMc, at("zoom" + n, "zm" + n + "_mc"), frames, "zm" + n + "_mc");
  }
}

TEST_F(G2Art, ClickPuzzlesHaveTheirButtonsOpeningAndMeter) {
  for (const ClickPuzzle& r :
       {ClickPuzzle{"zoom4", "zm4_mc", 5, 3, 10}, ClickPuzzle{"zoom14", "zm14_mc", 2, 2, 18},
        ClickPuzzle{"zoom29", "zm29_mc", 4, 2, 24}})
    expectClickPuzzle(*gameMc, r);
}

TEST_F(G2Art, ReceptaclesHaveOnePartPerItemAndTheMiniPuzzleOnesWaitOnFrame3) {
  for (const auto& [scene, clip, parts] :
       std::vector<std::tuple<std::string, std::string, int>>{{"zoom8", "zm8_mc", 5},
                                                              {"zoom16", "zm16_mc", 4},
                                                              {"zoom27", "zm27_mc", 4},
                                                              {"zoom33", "zm33_mc", 4}}) {
    expectOnePartPerItem(at(scene, clip), parts, clip);
  }
  for (const std::string n : {"16", "33"}) {
    Clip* c = at("zoom" + n, "zm" + n + "_mc");
    EXPECT_GE(c->totalFrames(), 5) << n << ": frame 3 waits, frame 4 starts the rest";
    const auto& stops = c->symbol()->stopFrames;
    EXPECT_NE(std::find(stops.begin(), stops.end(), 3), stops.end()) << n << " stops on frame 3";
  }
  Clip* box = at("zoom13", "zm13_mc");
  ASSERT_NE(box, nullptr);
  EXPECT_GT(box->totalFrames(), 2);
}

TEST_F(G2Art, InspectViewsHaveTheirCloseButtonScrollAndParts) {
  for (int n = 1; n <= 16; ++n) EXPECT_NE(at("iner" + std::to_string(n), "closeBtn"), nullptr) << n;
  expectOpensFromA1AtATouch(at("iner1", "in1_mc"), "in1_mc");
  for (const auto& [view, parts] :
       std::vector<std::pair<std::string, int>>{{"iner2", 2}, {"iner3", 5}})
    for (int i = 1; i <= parts; ++i)
      EXPECT_NE(at(view, "i" + std::to_string(i)), nullptr) << view << i;
}

TEST_F(G2Art, CloseUpsHaveTheBackButtonAndRoomsDoNot) {
  for (int n = 1; n <= 48; ++n) EXPECT_NE(at("zoom" + std::to_string(n), "downbtn"), nullptr) << n;
  EXPECT_NE(at("zoom61", "downbtn"), nullptr);
  EXPECT_NE(at("zoom62", "downbtn"), nullptr);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(at("main" + std::to_string(n), "downbtn"), nullptr) << n;
}

TEST_F(G2Art, InventorySlotShowsEveryItem) {
  expectInventorySlotShowsItems(26);
}

TEST_F(G2Art, PlayPiecesStayTheSameInstancesThroughPlay) {
  expectPlayPiecesStayTheSameInstances();
}

TEST_F(G2Art, RendersEveryScene) {
  GameArtRenders renders("g2");
  const std::string title = Settings::load(gameFolder("g2") / "settings.json").text("title");
  for (const auto& label : gameSceneLabels()) {
    ASSERT_TRUE(gameMc->gotoAndStop(label));
    // The title screen shows the game's title as the engine writes it there.
    if (Clip* text = gameMc->find("title.titleText")) text->setText(title);
    renders.write(*gameMc, label);
  }
}

// A drawing that names a gradient, pattern or clip path it does not define draws that part as
// nothing, with no error: each G2 drawing defines everything it refers to.
TEST(G2Drawings, DefineEveryPaintAndClipTheyReferTo) {
  const std::regex reference(R"(url\(#([^)]+)\))");
  const std::regex definition(R"re(\sid="([^"]+)")re");
  for (const auto& entry : std::filesystem::directory_iterator(gameFolder("g2") / "art" / "svg")) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream in(entry.path());
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::set<std::string> defined;
    for (std::sregex_iterator it(text.begin(), text.end(), definition), end; it != end; ++it)
      defined.insert((*it)[1]);
    for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it)
      EXPECT_TRUE(defined.count((*it)[1])) << entry.path().filename() << " refers to #" << (*it)[1];
  }
}

// The states play reaches that the scenes do not start in: every scene clip opened (and the
// receptacles waiting on frame 3), the mini-puzzles in their start layouts.
TEST_F(G2Art, RendersOpenedSceneClipsAndPuzzleStarts) {
  GameArtRenders renders("g2");
  const std::regex sceneClip("(zm|in)[0-9]+_mc");
  for (const auto& label : gameSceneLabels()) {
    if (label.rfind("zoom", 0) != 0 && label.rfind("iner", 0) != 0) continue;
    ASSERT_TRUE(gameMc->gotoAndStop(label));
    for (const auto& child : gameMc->children()) {
      if (!std::regex_match(child->name(), sceneClip)) continue;
      if (label == "zoom16" || label == "zoom33") {
        child->gotoAndStop(3);
        renders.write(*gameMc, label + "_waiting");
      }
      child->gotoAndStop(child->totalFrames());
      renders.write(*gameMc, label + "_open");
    }
  }
  ASSERT_TRUE(gameMc->gotoAndStop("zoom61"));
  for (int k = 1; k <= 36; ++k)
    gameMc->find("puzz61.n" + std::to_string(k))->gotoAndStop(2 + (k - 1) % 3);
  renders.write(*gameMc, "zoom61_start");
  ASSERT_TRUE(gameMc->gotoAndStop("zoom62"));
  for (const auto& [cell, piece] :
       std::vector<std::pair<int, int>>{{53, 2}, {60, 3}, {1, 4}, {8, 5}})
    gameMc->find("puzz62.q" + std::to_string(cell))->gotoAndStop(piece);
  renders.write(*gameMc, "zoom62_start");
}

TEST(G2HintCard, OpeningTheCardInEachMiniPuzzleShowsItsHintPictureInsideTheCard) {
  expectEachHintCardShowsItsPictureInsideTheCard<G2OnRealArt>("g2");
}

}  // namespace
}  // namespace latchkey::testing
