// G2's art: the library loads with the engine's art and passes the engine's own check, the
// timeline carries every scene label G2 binds in order, every instance path the scene map in
// docs/g2-art.md lists exists on its frame, the clips have the frames and children the
// game's rules address, and every scene is rendered to a PNG (g2art_scenes/ in the folder
// the test runs from) to be looked at. The hint card of each mini-puzzle, opened in play,
// shows G2's own hint picture inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/engine_art_check.hpp"
#include "platform/art/library.hpp"
#include "platform/render/renderer.hpp"
#include "platform/settings/settings.hpp"
#include "tests/g2/g2_real_art.hpp"
#include "tests/g2art/g2_library.hpp"

namespace latchkey::testing {
namespace {

const std::filesystem::path kSource(LATCHKEY_SOURCE_DIR);
const std::filesystem::path kDoc = kSource / "docs/g2-art.md";

std::vector<std::string> g2Labels() {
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
  std::ifstream in(kDoc);
  std::map<std::string, std::vector<std::string>> map;
  std::string line;
  bool inMap = false;
  const std::regex row(R"re(^\| "([a-z0-9A-Z]+)" \| \d+ \| (.*)\|$)re");
  const std::regex name("`([^`]+)`");
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) inMap = line == "## Scene map";
    std::smatch m;
    if (!inMap || !std::regex_match(line, m, row)) continue;
    std::string rest = m[2];
    auto& paths = map[m[1]];
    for (std::sregex_iterator it(rest.begin(), rest.end(), name), end; it != end; ++it)
      paths.push_back((*it)[1]);
  }
  return map;
}

class G2Art : public ::testing::Test {
 protected:
  static const Library& library() { return g2Library(); }
  void SetUp() override {
    gameMc = library().create("gameMc", "gameMc");
    ASSERT_NE(gameMc, nullptr);
  }
  Clip* at(const std::string& label, const std::string& path) {
    EXPECT_TRUE(gameMc->gotoAndStop(label)) << label;
    return gameMc->find(path);
  }

  Clip::Ptr gameMc;
};

TEST(G2ArtLoading, LoadsWithTheEngineArtAndHasWhatTheEngineUses) {
  std::unique_ptr<const Library> lib;
  ASSERT_NO_THROW(lib = Library::load(kG2Library));
  EXPECT_NE(lib->symbol("fGamePlayUI"), nullptr);
  ASSERT_NE(lib->translations(), nullptr);
  EXPECT_NO_THROW(engine::checkEngineArt(*lib));
}

TEST_F(G2Art, TimelineCarriesEveryG2SceneInOrder) {
  const auto expected = g2Labels();
  const auto& labels = gameMc->labels();
  ASSERT_EQ(labels.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(labels[i].name, expected[i]);
    EXPECT_EQ(labels[i].frame, static_cast<int>(i) + 1) << expected[i];
  }
  EXPECT_EQ(gameMc->totalFrames(), static_cast<int>(expected.size()));
}

TEST_F(G2Art, EveryPathOfTheSceneMapExistsOnItsFrame) {
  const auto map = docSceneMap();
  ASSERT_EQ(map.size(), g2Labels().size()) << "the docs' scene map lists every scene";
  for (const auto& [label, paths] : map) {
    ASSERT_TRUE(gameMc->gotoAndStop(label)) << label;
    for (const auto& path : paths) EXPECT_NE(gameMc->find(path), nullptr) << label << ": " << path;
  }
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
  for (const auto& [scene, name, item] : rows) {
    Clip* clip = at(scene, name);
    ASSERT_NE(clip, nullptr) << scene;
    const std::string obj = "obj" + std::to_string(item);
    EXPECT_EQ(clip->find(obj), nullptr) << name << ": " << obj << " shows only when open";
    clip->gotoAndStop(clip->totalFrames());
    Clip* o = clip->find(obj);
    ASSERT_NE(o, nullptr) << name << ": " << obj;
    EXPECT_TRUE(o->handCursor()) << name << ": " << obj;
  }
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
    Clip* lock = at("zoom" + n, "zm" + n + "_mc");
    ASSERT_NE(lock, nullptr) << n;
    EXPECT_EQ(lock->frameOfLabel("a1"), 2) << n;
    for (std::size_t d = 1; d <= answer.size(); ++d) {
      Clip* dial = lock->find("q" + std::to_string(d));
      ASSERT_NE(dial, nullptr) << n << " q" << d;
      EXPECT_GT(dial->totalFrames(), answer[d - 1]) << "zm" << n << "_mc q" << d;
      EXPECT_TRUE(dial->handCursor());
    }
    EXPECT_EQ(lock->find("q" + std::to_string(answer.size() + 1)), nullptr) << n;
    Clip* button = gameMc->find("lock1");
    ASSERT_NE(button, nullptr) << n;
    EXPECT_EQ(button->totalFrames(), 2);
    Clip* first = lock->find("q1");
    lock->gotoAndStop("a1");
    EXPECT_EQ(lock->find("q1"), first) << n << ": the dials stay while the lid opens";
  }
}

TEST_F(G2Art, ClickPuzzlesHaveTheirButtonsOpeningAndMeter) {
  struct Row {
    std::string scene, clip;
    int buttons, from, meter;
  };
  for (const Row& r : {Row{"zoom4", "zm4_mc", 5, 3, 10}, Row{"zoom14", "zm14_mc", 2, 2, 18},
                       Row{"zoom29", "zm29_mc", 4, 2, 24}}) {
    Clip* c = at(r.scene, r.clip);
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->totalFrames(), r.from) << r.clip << " plays from frame " << r.from;
    for (int b = 1; b <= r.buttons; ++b) {
      Clip* q = c->find("q" + std::to_string(b));
      ASSERT_NE(q, nullptr) << r.clip << " q" << b;
      EXPECT_EQ(q->totalFrames(), 2);
      EXPECT_TRUE(q->handCursor());
    }
    EXPECT_EQ(c->find("q" + std::to_string(r.buttons + 1)), nullptr);
    Clip* meter = gameMc->find("loadMc1");
    ASSERT_NE(meter, nullptr) << r.scene;
    EXPECT_GE(meter->totalFrames(), r.meter) << r.scene;
  }
}

TEST_F(G2Art, ReceptaclesHaveOnePartPerItemAndTheMiniPuzzleOnesWaitOnFrame3) {
  for (const auto& [scene, clip, parts] :
       std::vector<std::tuple<std::string, std::string, int>>{{"zoom8", "zm8_mc", 5},
                                                              {"zoom16", "zm16_mc", 4},
                                                              {"zoom27", "zm27_mc", 4},
                                                              {"zoom33", "zm33_mc", 4}}) {
    Clip* c = at(scene, clip);
    ASSERT_NE(c, nullptr);
    for (int i = 1; i <= parts; ++i)
      EXPECT_NE(c->find("i" + std::to_string(i)), nullptr) << clip << i;
    EXPECT_EQ(c->find("i" + std::to_string(parts + 1)), nullptr) << clip;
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
  Clip* scroll = at("iner1", "in1_mc");
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->frameOfLabel("a1"), 2);
  EXPECT_TRUE(scroll->handCursor());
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
  auto slot = library().create("InventorySlot", "i1");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->totalFrames(), 26);
  for (int k = 1; k <= 26; ++k) {
    slot->gotoAndStop(k);
    EXPECT_FALSE(slot->ownContentRects().empty()) << "item " << k;
  }
}

TEST_F(G2Art, PlayPiecesStayTheSameInstancesThroughPlay) {
  for (const std::string piece : {"mcContent", "zoomUI", "mcGamePlayUiContainer", "pauseMc",
                                  "helpbtn", "infrm_btn", "ZORB", "Fbmc"}) {
    Clip* first = at("game", piece);
    ASSERT_NE(first, nullptr) << piece;
    for (const auto& label : g2Labels()) {
      if (label == "add" || label == "start" || label == "inst" || label == "game" ||
          label == "cong")
        continue;
      EXPECT_EQ(at(label, piece), first) << piece << " on " << label;
    }
  }
  EXPECT_EQ(at("start", "mcContent"), nullptr);
  EXPECT_EQ(at("cong", "mcContent"), nullptr);
}

TEST_F(G2Art, RendersEveryScene) {
  const std::filesystem::path out = std::filesystem::current_path() / "g2art_scenes";
  std::filesystem::create_directories(out);
  Renderer renderer;
  for (const auto& label : g2Labels()) {
    ASSERT_TRUE(gameMc->gotoAndStop(label));
    // The like-page popup covers the scene until play set-up hides it; leave it out here.
    if (Clip* popup = gameMc->find("Fbmc")) popup->setVisible(false);
    // The title screen shows the game's title as the engine writes it there.
    if (Clip* title = gameMc->find("title.titleText"))
      title->setText(Settings::load(kSource / "games/g2/settings.json").text("title"));
    const auto file = out / (label + ".png");
    renderer.writePng(*gameMc, file.string(), 800, 480);
    EXPECT_GT(std::filesystem::file_size(file), 1000u) << label;
  }
}

// The states play reaches that the scenes do not start in: every scene clip opened (and the
// receptacles waiting on frame 3), the mini-puzzles in their start layouts.
TEST_F(G2Art, RendersOpenedSceneClipsAndPuzzleStarts) {
  const std::filesystem::path out = std::filesystem::current_path() / "g2art_scenes";
  std::filesystem::create_directories(out);
  Renderer renderer;
  const std::regex sceneClip("(zm|in)[0-9]+_mc");
  auto write = [&](const std::string& name) {
    if (Clip* popup = gameMc->find("Fbmc")) popup->setVisible(false);
    const auto file = out / (name + ".png");
    renderer.writePng(*gameMc, file.string(), 800, 480);
    EXPECT_GT(std::filesystem::file_size(file), 1000u) << name;
  };
  for (const auto& label : g2Labels()) {
    if (label.rfind("zoom", 0) != 0 && label.rfind("iner", 0) != 0) continue;
    ASSERT_TRUE(gameMc->gotoAndStop(label));
    for (const auto& child : gameMc->children()) {
      if (!std::regex_match(child->name(), sceneClip)) continue;
      if (label == "zoom16" || label == "zoom33") {
        child->gotoAndStop(3);
        write(label + "_waiting");
      }
      child->gotoAndStop(child->totalFrames());
      write(label + "_open");
    }
  }
  ASSERT_TRUE(gameMc->gotoAndStop("zoom61"));
  for (int k = 1; k <= 36; ++k)
    gameMc->find("puzz61.n" + std::to_string(k))->gotoAndStop(2 + (k - 1) % 3);
  write("zoom61_start");
  ASSERT_TRUE(gameMc->gotoAndStop("zoom62"));
  for (const auto& [cell, piece] :
       std::vector<std::pair<int, int>>{{53, 2}, {60, 3}, {1, 4}, {8, 5}})
    gameMc->find("puzz62.q" + std::to_string(cell))->gotoAndStop(piece);
  write("zoom62_start");
}

// The engine fills the card's holder with "Hint61" or "Hint62" as the card opens; what shows
// must lie inside the card, and the scene with the card open is rendered to be looked at.
TEST(G2HintCard, OpeningTheCardInEachMiniPuzzleShowsItsHintPictureInsideTheCard) {
  const std::filesystem::path out = std::filesystem::current_path() / "g2art_scenes";
  std::filesystem::create_directories(out);
  Renderer renderer;
  for (const auto& [scene, symbol] :
       {std::pair{"zoom61", "Hint61"}, std::pair{"zoom62", "Hint62"}}) {
    SCOPED_TRACE(scene);
    ASSERT_NE(g2RealLibrary().symbol(symbol), nullptr);
    G2OnRealArt play;
    play.startPlay();
    play.game().goToScene(scene);
    play.game().showRoomPieces(false);  // as the close-up's hotspot leaves them
    Clip* hint = play.game().find("hint_btn");
    ASSERT_NE(hint, nullptr);
    const Point bulb = hint->stageBounds().centre();
    play.stage.pointerMove(bulb);
    play.stage.pointerDown(bulb);
    play.stage.pointerUp(bulb);
    ASSERT_EQ(hint->currentFrame(), 2) << "the touch opens the card";

    Clip* picture = play.game().find("hint_btn.hintHolder.hintPicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->symbol(), g2RealLibrary().symbol(symbol));
    EXPECT_TRUE(picture->visibleInTree());
    // The card is the largest drawing of the button's open frame.
    Rect card;
    for (const Rect& r : hint->ownContentRects())
      if (r.width * r.height > card.width * card.height) card = r;
    const Point topLeft = hint->localToStage({card.x, card.y});
    const Point bottomRight = hint->localToStage({card.right(), card.bottom()});
    const Rect shown = picture->stageBounds();
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(shown.x, topLeft.x);
    EXPECT_GE(shown.y, topLeft.y);
    EXPECT_LE(shown.right(), bottomRight.x);
    EXPECT_LE(shown.bottom(), bottomRight.y);

    const auto file = out / (std::string(scene) + "_hint.png");
    renderer.writePng(*play.game().clip(), file.string(), 800, 480);
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
  }
}

}  // namespace
}  // namespace latchkey::testing
