// G1's art: the library loads with the engine's art, the timeline carries every scene label
// G1 uses in order, every instance path the scene map in docs/g1-art.md lists exists on its
// frame, the clips have the frames and children the game's rules address, opening the hint
// card in each mini-puzzle shows G1's picture in it, and every scene is rendered to a PNG in
// the build folder (g1art_scenes/) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/art/library.hpp"
#include "platform/render/renderer.hpp"
#include "tests/g1/g1_real_art.hpp"
#include "tests/g1art/g1_library.hpp"

namespace latchkey::testing {
namespace {

// Checks the art by moving the main timeline to a scene label and then looking clips up by
// instance name. Tests on the G1Art fixture each start from a newly created gameMc, and what a
// lookup finds depends on the frame the timeline was last sent to, so the jump has to come first.
// Most expectations are tables written out in the tests, while the scene map is parsed from the
// docs and compared with the same label list. The hint card test works differently: it starts a
// whole game and drives it with pointer events. Two tests also write PNG files under the current
// working directory.
const std::filesystem::path kSource(LATCHKEY_SOURCE_DIR);
// Built from a source directory given at compile time, whereas the PNG folder depends on where the
// tests are run.
const std::filesystem::path kDoc = kSource / "docs/g1-art.md";

// The order matters as much as the names, because a label's place in this list is its expected
// frame, counted from 1. The 4 opening labels put main1 on frame 5 and zoom1 on 10, zoom61 follows
// zoom48 on 58, iner1 is on 60, and cong closes the list on 76.
std::vector<std::string> g1Labels() {
  std::vector<std::string> labels = {"add", "start", "inst", "game"};
  for (int n = 1; n <= 5; ++n) labels.push_back("main" + std::to_string(n));
  for (int n = 1; n <= 48; ++n) labels.push_back("zoom" + std::to_string(n));
  labels.push_back("zoom61");
  labels.push_back("zoom62");
  for (int n = 1; n <= 16; ++n) labels.push_back("iner" + std::to_string(n));
  labels.push_back("cong");
  return labels;
}

// The "Scene map" table of the docs: scene label -> instance paths.
std::map<std::string, std::vector<std::string>> docSceneMap() {
  // If the file cannot be opened the loop reads nothing and the map stays empty, which the
  // caller's size check then reports.
  std::ifstream in(kDoc);
  std::map<std::string, std::vector<std::string>> map;
  std::string line;
  bool inMap = false;
  // The raw string needs its own delimiter because the pattern itself contains a closing bracket
  // followed by a quote, which would end a plain one. A row must have a quoted label, a number and
  // a final bar with nothing after it, so the table's header and rule lines do not match.
  const std::regex row(R"re(^\| "([a-z0-9A-Z]+)" \| \d+ \| (.*)\|$)re");
  // Only names between backticks count as paths; other words in the cell are ignored.
  const std::regex name("`([^`]+)`");
  while (std::getline(in, line)) {
    // Each second-level heading switches collecting on or off. A deeper heading starts with three
    // hashes, does not match the prefix, and so leaves the map open.
    if (line.rfind("## ", 0) == 0) inMap = line == "## Scene map";
    std::smatch m;
    if (!inMap || !std::regex_match(line, m, row)) continue;
    // Copied into a named string because the regex iterator keeps pointing into the text it walks,
    // so that text must outlive the loop.
    std::string rest = m[2];
    // Looking the label up creates its entry even if the row names no path, so a scene without
    // paths still counts towards the map's size.
    auto& paths = map[m[1]];
    for (std::sregex_iterator it(rest.begin(), rest.end(), name), end; it != end; ++it)
      paths.push_back((*it)[1]);
  }
  return map;
}

class G1Art : public ::testing::Test {
 protected:
  static const Library& library() { return g1Library(); }
  // A fatal failure here keeps the test body from running, so tests may use gameMc without
  // checking it again.
  void SetUp() override {
    gameMc = library().create("gameMc", "gameMc");
    ASSERT_NE(gameMc, nullptr);
  }
  // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. After
  // a failed jump the lookup still runs, on whatever frame the timeline is showing. The timeline
  // stays on the scene afterwards, and several tests rely on that to find further pieces through
  // gameMc.
  Clip* at(const std::string& label, const std::string& path) {
    EXPECT_TRUE(gameMc->gotoAndStop(label)) << label;
    return gameMc->find(path);
  }

  // Holds the clip tree for the length of the test; at() hands out plain pointers into it.
  Clip::Ptr gameMc;
};

TEST(G1ArtLoading, LoadsWithTheEngineArt) {
  std::unique_ptr<const Library> lib;
  // Stops the test if loading throws, before lib is dereferenced while still null.
  ASSERT_NO_THROW(lib = Library::load(kG1Library));
  EXPECT_NE(lib->symbol("fGamePlayUI"), nullptr);
  ASSERT_NE(lib->translations(), nullptr);
}

TEST_F(G1Art, TimelineCarriesEveryG1SceneInOrder) {
  const auto expected = g1Labels();
  const auto& labels = gameMc->labels();
  // Must be fatal, since the loop below indexes labels by positions taken from expected.
  ASSERT_EQ(labels.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(labels[i].name, expected[i]);
    // With the total checked below, this leaves exactly one frame for each scene: index 4, main1,
    // must be on frame 5.
    EXPECT_EQ(labels[i].frame, static_cast<int>(i) + 1) << expected[i];
  }
  EXPECT_EQ(gameMc->totalFrames(), static_cast<int>(expected.size()));
}

TEST_F(G1Art, EveryPathOfTheSceneMapExistsOnItsFrame) {
  const auto map = docSceneMap();
  // Compares only the number of scenes. A misspelt label that keeps the count right is caught by
  // the jump in the loop.
  ASSERT_EQ(map.size(), g1Labels().size()) << "the docs' scene map lists every scene";
  for (const auto& [label, paths] : map) {
    ASSERT_TRUE(gameMc->gotoAndStop(label)) << label;
    for (const auto& path : paths) EXPECT_NE(gameMc->find(path), nullptr) << label << ": " << path;
  }
}

TEST_F(G1Art, RoomsHoldAHotspotForEachCloseUpOfTheirs) {
  // The lists hold 15, 10, 9 and 14 numbers, 48 together, so each close-up belongs to one room.
  const std::map<std::string, std::vector<int>> rooms = {
      {"main1", {1, 5, 9, 16, 18, 19, 20, 21, 32, 35, 37, 30, 40, 41, 45}},
      {"main2", {3, 6, 10, 13, 14, 17, 22, 25, 27, 46}},
      {"main3", {4, 7, 11, 23, 28, 34, 36, 42, 44}},
      {"main4", {2, 8, 12, 15, 24, 26, 29, 31, 33, 38, 39, 43, 47, 48}}};
  std::set<int> all;
  for (const auto& [room, zooms] : rooms) {
    ASSERT_TRUE(gameMc->gotoAndStop(room));
    for (int n : zooms) {
      all.insert(n);
      Clip* spot = gameMc->find("zoom" + std::to_string(n));
      ASSERT_NE(spot, nullptr) << room << " zoom" << n;
      EXPECT_TRUE(spot->handCursor()) << "zoom" << n;
      // Reachable: inside the play area, clear of the HUD strip and the inventory column.
      Rect b = spot->stageBounds();
      // The whole bounds must clear the limits, not just the centre. A hotspot at x 650 that is 70
      // wide ends on 720 and passes; one unit wider fails.
      EXPECT_GE(b.y, 44) << "zoom" << n;
      EXPECT_LE(b.x + b.width, 720) << "zoom" << n;
    }
  }
  // The set drops repeats, so a number listed under two rooms in place of another would leave
  // fewer than 48.
  EXPECT_EQ(all.size(), 48u);
}

TEST_F(G1Art, RoomsLinkEveryRoom) {
  // The first four rooms link both ways round, with main4 leading back to main1. main5 hangs off
  // main1 alone and returns through bmain1, a name that is not itself a label.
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
  Clip* roomCopy = at("main2", "zm25_mc");
  // Read while main2 is still showing, so the room's clip is not used again once the next line has
  // moved the timeline to zoom25.
  const Symbol* s = roomCopy->symbol();
  EXPECT_EQ(at("zoom25", "zm25_mc")->symbol(), s);
}

// Sends the clip to its last frame and tells whether the object is there.
void expectObjectOnLastFrame(Clip* clip, const std::string& obj, const std::string& what) {
  // A fatal failure leaves only this helper, so the caller's loop goes on to the remaining rows.
  ASSERT_NE(clip, nullptr) << what;
  // Has to run before the jump below: it looks at the frame the clip shows on entering the scene,
  // where the object must not be found yet.
  EXPECT_EQ(clip->find(obj), nullptr) << what << ": " << obj << " shows only when finished";
  clip->gotoAndStop(clip->totalFrames());
  Clip* o = clip->find(obj);
  ASSERT_NE(o, nullptr) << what << ": " << obj;
  EXPECT_TRUE(o->handCursor()) << what << ": " << obj;
}

TEST_F(G1Art, SceneClipsHoldTheirObjectsOnTheLastFrame) {
  // Object numbers do not always follow the scene's: zoom16 holds obj15 and iner3 holds obj38.
  // Copy the number from the row instead of working it out.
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
  for (const auto& [scene, clip, obj] : rows) expectObjectOnLastFrame(at(scene, clip), obj, scene);
}

TEST_F(G1Art, FreeObjectsLieInTheirCloseUps) {
  // Maps a close-up's number to its object's number; the two drift apart from zoom17 on. No object
  // here also stands in the scene clip table, and these must be found without moving any clip to
  // another frame.
  const std::map<int, int> objectOfZoom = {{1, 1},   {5, 5},   {6, 6},   {7, 7},   {8, 8},
                                           {13, 13}, {17, 16}, {19, 18}, {22, 21}, {23, 22},
                                           {24, 23}, {26, 25}, {28, 27}, {31, 30}, {32, 31},
                                           {33, 32}, {35, 34}, {37, 36}, {38, 37}};
  for (const auto& [zoom, item] : objectOfZoom) {
    Clip* o = at("zoom" + std::to_string(zoom), "obj" + std::to_string(item));
    ASSERT_NE(o, nullptr) << "zoom" << zoom;
    EXPECT_TRUE(o->handCursor());
  }
}

TEST_F(G1Art, DialLocksHaveFiveTenFrameDialsAndALockButton) {
  for (const std::string n : {"10", "16", "18"}) {
    Clip* lock = at("zoom" + n, "zm" + n + "_mc");
    ASSERT_NE(lock, nullptr);
    // Frame 1 is the closed state and the opening starts on 2. A clip without the label fails here
    // as well.
    EXPECT_EQ(lock->frameOfLabel("a1"), 2);
    for (int d = 1; d <= 5; ++d) {
      Clip* dial = lock->find("q" + std::to_string(d));
      ASSERT_NE(dial, nullptr) << n << " q" << d;
      EXPECT_EQ(dial->totalFrames(), 10);
      EXPECT_TRUE(dial->handCursor());
    }
    // Looked up through gameMc, not the lock clip; it is found on this scene because at() left the
    // timeline there.
    Clip* button = gameMc->find("lock1");
    ASSERT_NE(button, nullptr) << n;
    EXPECT_EQ(button->totalFrames(), 2);
    // The dials stay the same instances while the lid opens.
    Clip* first = lock->find("q1");
    lock->gotoAndStop("a1");
    // Compares addresses, so a dial rebuilt under the same name would fail.
    EXPECT_EQ(lock->find("q1"), first);
  }
}

TEST_F(G1Art, ClickMovesOpenFromA1) {
  for (const auto& [scene, clip] : std::vector<std::pair<std::string, std::string>>{
           {"zoom9", "zm9_mc"}, {"zoom11", "zm11_mc"}, {"iner5", "in5_mc"}, {"iner6", "in6_mc"}}) {
    Clip* c = at(scene, clip);
    ASSERT_NE(c, nullptr) << clip;
    EXPECT_EQ(c->frameOfLabel("a1"), 2) << clip;
    // Something must follow the a1 frame, or the move would have nothing to play.
    EXPECT_GT(c->totalFrames(), 2) << clip;
    EXPECT_TRUE(c->handCursor()) << clip;
  }
}

TEST_F(G1Art, ClickPuzzlesHaveTheirButtonsAnimationAndMeter) {
  struct Row {
    std::string scene, clip;
    // buttons is the exact number of q clips, from the frame the animation starts on, and meter
    // the fewest frames loadMc1 may have.
    int buttons, from, meter;
  };
  for (const Row& r : {Row{"zoom4", "zm4_mc", 6, 4, 12}, Row{"zoom20", "zm20_mc", 5, 19, 32},
                       Row{"zoom34", "zm34_mc", 5, 33, 10}}) {
    Clip* c = at(r.scene, r.clip);
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->totalFrames(), r.from) << r.clip << " plays from frame " << r.from;
    for (int b = 1; b <= r.buttons; ++b) {
      Clip* q = c->find("q" + std::to_string(b));
      ASSERT_NE(q, nullptr) << r.clip << " q" << b;
      EXPECT_EQ(q->totalFrames(), 2);
      EXPECT_TRUE(q->handCursor());
    }
    // Makes the count exact: zm4_mc must have q1 to q6 and no q7.
    EXPECT_EQ(c->find("q" + std::to_string(r.buttons + 1)), nullptr);
    Clip* meter = gameMc->find("loadMc1");
    ASSERT_NE(meter, nullptr) << r.scene;
    EXPECT_GE(meter->totalFrames(), r.meter) << r.scene;
  }
}

TEST_F(G1Art, PartDropTargetsHaveOnePartPerItemAndWaitOnFrame3) {
  for (const auto& [scene, clip, parts] :
       std::vector<std::tuple<std::string, std::string, int>>{{"zoom12", "zm12_mc", 3},
                                                              {"zoom21", "zm21_mc", 3},
                                                              {"zoom25", "zm25_mc", 4},
                                                              {"zoom36", "zm36_mc", 3},
                                                              {"zoom39", "zm39_mc", 3}}) {
    Clip* c = at(scene, clip);
    ASSERT_NE(c, nullptr);
    for (int i = 1; i <= parts; ++i)
      EXPECT_NE(c->find("i" + std::to_string(i)), nullptr) << clip << i;
    // The next number must be missing, so a clip with three parts has i1 to i3 and no i4.
    EXPECT_EQ(c->find("i" + std::to_string(parts + 1)), nullptr) << clip;
  }
  for (const std::string clip : {"zm25_mc", "zm39_mc"}) {
    Clip* c = at(clip == "zm25_mc" ? "zoom25" : "zoom39", clip);
    // Five is the least that gives the closing a frame to move on to after it starts on 4.
    EXPECT_GE(c->totalFrames(), 5) << clip << ": frame 3 waits, frame 4 starts the closing";
  }
}

TEST_F(G1Art, InspectViewsHaveTheirCloseButtonAndParts) {
  for (int n = 1; n <= 16; ++n) EXPECT_NE(at("iner" + std::to_string(n), "closeBtn"), nullptr) << n;
  for (const std::string view : {"iner2", "iner7"})
    for (int i = 1; i <= 5; ++i) EXPECT_NE(at(view, "i" + std::to_string(i)), nullptr) << view << i;
}

TEST_F(G1Art, CloseUpsHaveTheBackButton) {
  for (int n = 1; n <= 48; ++n) EXPECT_NE(at("zoom" + std::to_string(n), "downbtn"), nullptr) << n;
  EXPECT_NE(at("zoom61", "downbtn"), nullptr);
  EXPECT_NE(at("zoom62", "downbtn"), nullptr);
  // A room must not have the button, which also shows that the lookup depends on the scene.
  EXPECT_EQ(at("main1", "downbtn"), nullptr);
}

TEST_F(G1Art, GridPuzzleCellsHaveSeventeenFrames) {
  Clip* puzzle = at("zoom61", "puzz61");
  ASSERT_NE(puzzle, nullptr);
  for (int k = 1; k <= 16; ++k)
    for (const std::string prefix : {"i", "h"}) {
      Clip* cell = puzzle->find(prefix + std::to_string(k));
      ASSERT_NE(cell, nullptr) << prefix << k;
      // The rules test measures these cells on frame 17, so that frame has to exist.
      EXPECT_EQ(cell->totalFrames(), 17);
    }
  Clip* drag = gameMc->find("z61Dmc");
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(drag->totalFrames(), 17);
  // The right edge must be below zero: at x -60 with a width of 50 it lies on -10 and passes,
  // while an edge exactly on 0 fails.
  EXPECT_LT(drag->stageBounds().x + drag->stageBounds().width, 0) << "waits off the stage";
  for (const std::string piece : {"skip_btn", "reset_btn", "hint_btn", "mcSkip"})
    EXPECT_NE(gameMc->find(piece), nullptr) << piece;
}

TEST_F(G1Art, JigsawPieceKFitsSlotKOnly) {
  Clip* puzzle = at("zoom62", "puzz62");
  ASSERT_NE(puzzle, nullptr);
  for (int k = 1; k <= 19; ++k) {
    Clip* piece = puzzle->find("i" + std::to_string(k));
    Clip* slot = puzzle->find("h" + std::to_string(k));
    ASSERT_NE(piece, nullptr) << k;
    ASSERT_NE(slot, nullptr) << k;
    // At home no piece already lies on its slot, or a release there would place it unseen.
    EXPECT_FALSE(piece->overlaps(*slot)) << k;
    Rect p = piece->stageBounds(), s = slot->stageBounds();
    // Sizes are compared in stage units, so any scaling of either clip counts. Widths of 40 and
    // 40.4 match; 40 and 40.6 do not.
    EXPECT_NEAR(p.width, s.width, 0.5) << k;
    EXPECT_NEAR(p.height, s.height, 0.5) << k;
    EXPECT_TRUE(piece->handCursor());
  }
}

// The engine fills the card by the symbol's name alone, so a picture under any other name
// leaves the card blank. Played through the stage: a touch on the bulb opens the card. Each
// opened card is rendered to g1art_scenes/<scene>_hint.png, to be looked at.
TEST(G1HintCard, OpeningTheHintCardInEachMiniPuzzleShowsTheHintPictureInsideTheCard) {
  const std::filesystem::path out = std::filesystem::current_path() / "g1art_scenes";
  // Does nothing if the folder is already there, so this test and the scene rendering can run in
  // either order.
  std::filesystem::create_directories(out);
  Renderer renderer;
  for (const auto& [scene, symbol] :
       {std::pair{"zoom61", "Hint61"}, std::pair{"zoom62", "Hint62"}}) {
    SCOPED_TRACE(scene);
    // Checked first so that the symbol comparison further down cannot succeed with null on both
    // sides.
    ASSERT_NE(g1RealLibrary().symbol(symbol), nullptr);
    // A new game for each scene, so a card opened in the first pass is not still open in the
    // second.
    G1OnRealArt play;
    play.startPlay();
    play.game().goToScene(scene);
    play.game().showRoomPieces(false);  // as coming from a close-up leaves them
    Clip* hint = play.find("hint_btn");
    ASSERT_NE(hint, nullptr);
    // Worked out once, before the touch, so that press and release land on the same point even
    // after the button changes frame.
    const Point bulb = G1OnRealArt::centre(*hint);
    play.stage.pointerMove(bulb);
    play.stage.pointerDown(bulb);
    play.stage.pointerUp(bulb);
    ASSERT_EQ(hint->currentFrame(), 2) << "the touch opens the card";

    Clip* picture = play.find("hint_btn.hintHolder.hintPicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->symbol(), g1RealLibrary().symbol(symbol));
    EXPECT_TRUE(picture->visibleInTree());
    // The card is the largest drawing of the button's open frame.
    Rect card;
    // Starts from an empty rectangle and keeps the largest area: a 20 by 20 drawing, 400, loses to
    // one of 300 by 200, 60000. The rectangles are in the button's own coordinates, so both
    // corners are converted to the stage before comparing.
    for (const Rect& r : hint->ownContentRects())
      if (r.width * r.height > card.width * card.height) card = r;
    const Point topLeft = hint->localToStage({card.x, card.y});
    const Point bottomRight = hint->localToStage({card.right(), card.bottom()});
    const Rect shown = picture->stageBounds();
    // An empty rectangle could pass the four edge checks below without showing anything.
    EXPECT_FALSE(shown.empty());
    EXPECT_GE(shown.x, topLeft.x);
    EXPECT_GE(shown.y, topLeft.y);
    EXPECT_LE(shown.right(), bottomRight.x);
    EXPECT_LE(shown.bottom(), bottomRight.y);
    // The checks on the picture's place are not fatal, so a card that fails them is still rendered
    // and can be looked at.
    renderer.writePng(play.stage.root(), (out / (std::string(scene) + "_hint.png")).string(), 800,
                      480);
  }
}

TEST_F(G1Art, InventorySlotShowsEveryItem) {
  auto slot = library().create("InventorySlot", "i1");
  ASSERT_NE(slot, nullptr);
  // One frame for each item, with the item's number as its frame number.
  EXPECT_EQ(slot->totalFrames(), 39);
  for (int k = 1; k <= 39; ++k) {
    slot->gotoAndStop(k);
    EXPECT_FALSE(slot->ownContentRects().empty()) << "item " << k;
  }
}

TEST_F(G1Art, PlayPiecesStayTheSameInstancesThroughPlay) {
  const auto labels = g1Labels();
  for (const std::string piece : {"mcContent", "zoomUI", "mcGamePlayUiContainer", "pauseMc",
                                  "helpbtn", "infrm_btn", "ZORB", "Fbmc"}) {
    // This address is the reference for the piece. The loop then visits the rooms, close-ups and
    // inspect views in timeline order, and a piece recreated on any of them would have a different
    // address.
    Clip* first = at("game", piece);
    ASSERT_NE(first, nullptr) << piece;
    for (const auto& label : labels) {
      if (label == "add" || label == "start" || label == "inst" || label == "game" ||
          label == "cong")
        continue;
      EXPECT_EQ(at(label, piece), first) << piece << " on " << label;
    }
  }
  // The pieces belong to play only, so the scenes before and after it must not carry them.
  EXPECT_EQ(at("start", "mcContent"), nullptr);
  EXPECT_EQ(at("cong", "mcContent"), nullptr);
}

TEST_F(G1Art, RendersEveryScene) {
  const std::filesystem::path out = std::filesystem::current_path() / "g1art_scenes";
  std::filesystem::create_directories(out);
  Renderer renderer;
  for (const auto& label : g1Labels()) {
    ASSERT_TRUE(gameMc->gotoAndStop(label));
    // The like-page popup covers the scene until play set-up hides it; leave it out here.
    if (Clip* popup = gameMc->find("Fbmc")) popup->setVisible(false);
    // Named after the label alone, so these files do not clash with the hint card pictures, which
    // end in _hint.
    const auto file = out / (label + ".png");
    renderer.writePng(*gameMc, file.string(), 800, 480);
    // A missing file makes file_size throw, and a file of 1000 bytes or fewer is taken as a scene
    // that was not really drawn.
    EXPECT_GT(std::filesystem::file_size(file), 1000u) << label;
  }
}

}  // namespace
}  // namespace latchkey::testing
