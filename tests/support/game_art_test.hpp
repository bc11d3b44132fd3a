// A test fixture holding a game's gameMc made from its real library, with the checks every
// game's art passes alike: the library loads with the engine's art, the timeline carries every
// scene in order, each path of the docs' scene map is on its frame, the engine's play pieces
// stay the same instances through play, and the bar's slot shows a picture for every item.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine_art_check.hpp"
#include "platform/art/library.hpp"
#include "tests/support/game_art_library.hpp"

namespace latchkey::testing {

// Loads the library afresh, so that a fault in loading shows here and not in every fixture.
inline void expectLoadsWithTheEngineArt(const std::string& folder) {
  std::unique_ptr<const Library> lib;
  ASSERT_NO_THROW(lib = Library::load(gameArtLibraryFile(folder)));
  EXPECT_NE(lib->symbol("fGamePlayUI"), nullptr);
  ASSERT_NE(lib->translations(), nullptr);
  EXPECT_NO_THROW(engine::checkEngineArt(*lib));
}

class GameArtTest : public ::testing::Test {
 protected:
  explicit GameArtTest(std::string folder) : folder_(std::move(folder)) {}

  const Library& library() const { return realArtLibrary(folder_); }
  const std::string& folder() const { return folder_; }

  void SetUp() override {
    gameMc = library().create("gameMc", "gameMc");
    ASSERT_NE(gameMc, nullptr);
  }

  Clip* at(const std::string& label, const std::string& path) {
    EXPECT_TRUE(gameMc->gotoAndStop(label)) << label;
    return gameMc->find(path);
  }

  void expectTimelineCarriesEverySceneInOrder() {
    const auto expected = gameSceneLabels();
    const auto& labels = gameMc->labels();
    ASSERT_EQ(labels.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(labels[i].name, expected[i]);
      EXPECT_EQ(labels[i].frame, static_cast<int>(i) + 1) << expected[i];
    }
    EXPECT_EQ(gameMc->totalFrames(), static_cast<int>(expected.size()));
  }

  void expectEveryPathOfTheSceneMapOnItsFrame() {
    const auto map = gameArtDocTable(folder_, "Scene map");
    ASSERT_EQ(map.size(), gameSceneLabels().size()) << "the docs' scene map lists every scene";
    for (const auto& [label, paths] : map) {
      ASSERT_TRUE(gameMc->gotoAndStop(label)) << label;
      for (const auto& path : paths)
        EXPECT_NE(gameMc->find(path), nullptr) << label << ": " << path;
    }
  }

  void expectPlayPiecesStayTheSameInstances() {
    const std::set<std::string> outsidePlay = {"add", "start", "inst", "game", "cong"};
    for (const std::string piece : {"mcContent", "zoomUI", "mcGamePlayUiContainer", "pauseMc",
                                    "helpbtn", "infrm_btn", "ZORB", "Fbmc"}) {
      Clip* first = at("game", piece);
      ASSERT_NE(first, nullptr) << piece;
      for (const auto& label : gameSceneLabels()) {
        if (outsidePlay.count(label)) continue;
        EXPECT_EQ(at(label, piece), first) << piece << " on " << label;
      }
    }
    EXPECT_EQ(at("start", "mcContent"), nullptr);
    EXPECT_EQ(at("cong", "mcContent"), nullptr);
  }

  void expectInventorySlotShowsItems(int items) {
    auto slot = library().create("InventorySlot", "i1");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->totalFrames(), items);
    for (int k = 1; k <= items; ++k) {
      slot->gotoAndStop(k);
      EXPECT_FALSE(slot->ownContentRects().empty()) << "item " << k;
    }
  }

  Clip::Ptr gameMc;

 private:
  std::string folder_;
};

}  // namespace latchkey::testing
