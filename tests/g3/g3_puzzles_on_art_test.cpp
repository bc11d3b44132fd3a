// G3's puzzles on G3's real art, played through the stage's pointer with the HUD in place:
// the figure of "zoom61", the buttons of "zoom62" and a click puzzle are reachable where the
// art puts them and lead on as in play.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/g3/g3_game.hpp"
#include "platform/art/library.hpp"
#include "platform/settings/settings.hpp"
#include "platform/sound/recording_sound_service.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/web/recording_browser.hpp"
#include "tests/launcher/temp_dir.hpp"

namespace latchkey::testing {
namespace {

const std::filesystem::path kG3Folder = std::filesystem::path(LATCHKEY_SOURCE_DIR) / "games/g3";

const Library& realLibrary() {
  static const std::unique_ptr<const Library> library =
      Library::load(kG3Folder / "art" / "library.json");
  return *library;
}

class G3PuzzlesOnArt : public ::testing::Test {
 protected:
  void SetUp() override {
    stage.root().addChild(game->clip());
    game->goToScene("game");
    if (Clip* popup = game->find("Fbmc")) popup->setVisible(false);
  }
  void TearDown() override { stage.root().removeChild(game->clip().get()); }

  void tap(const std::string& path) {
    Clip* clip = game->find(path);
    ASSERT_NE(clip, nullptr) << path;
    Rect b = clip->stageBounds();
    Point at{b.x + b.width / 2, b.y + b.height / 2};
    stage.pointerMove(at);
    stage.pointerDown(at);
    stage.pointerUp(at);
  }

  Scheduler scheduler;
  Stage stage{scheduler};
  Scope scope{scheduler};
  RecordingSoundService sound;
  RecordingBrowser browser;
  TempDir dir;
  Settings settings = Settings::load(kG3Folder / "settings.json");
  std::unique_ptr<g3::G3Game> game = std::make_unique<g3::G3Game>(engine::EngineServices{
      stage, scheduler, scope, sound, browser, realLibrary(), settings, dir.path(),
      [](Clip::Ptr, PortalAds::Listener) { return std::unique_ptr<PortalAds>(); }});
};

TEST_F(G3PuzzlesOnArt, TheFigureOfZoom61IsWalkedByTouchesAndLeadsBackToZoom10) {
  game->setVar("i13_hit", 1);
  game->goToScene("zoom61");
  const std::vector<int> walk{1, 2, 3, 1, 4, 3, 5, 2, 6, 5, 4, 8, 5, 7, 6, 9, 7, 8, 9};
  for (std::size_t k = 1; k < walk.size(); ++k) {
    tap("puzz61.i" + std::to_string(walk[k - 1]));
    tap("puzz61.i" + std::to_string(walk[k]));
    scheduler.advanceBy(1000);
    ASSERT_EQ(game->find("puzz61.i" + std::to_string(walk[k]))->currentFrame(), 1)
        << "move " << k << " reached node " << walk[k];
  }
  scheduler.advanceBy(500);
  EXPECT_EQ(game->var("puzzle61"), 1);
  EXPECT_EQ(game->currentScene(), "zoom10");
}

TEST_F(G3PuzzlesOnArt, TheButtonsOfZoom62ArePressedInOrderAndLeadBackToZoom16) {
  for (const char* flag : {"i15_hit", "i16_hit", "i17_hit", "i18_hit"}) game->setVar(flag, 1);
  game->goToScene("zoom62");
  for (int n = 1; n <= 9; ++n) tap("puzz62.q" + std::to_string(n));
  EXPECT_EQ(game->find("puzz62.l1")->currentFrame(), 2);
  scheduler.advanceBy(500);
  EXPECT_EQ(game->var("puzzle62"), 1);
  EXPECT_EQ(game->currentScene(), "zoom16");
}

TEST_F(G3PuzzlesOnArt, TheLampPanelOfZoom23FillsItsMeterAndOpensOnItsItem) {
  game->setVar("puzzle49", 1);
  game->goToScene("zoom23");
  for (int n : {1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5})
    tap("zm23.q" + std::to_string(n));
  EXPECT_EQ(game->find("loadMc1")->currentFrame(), 46);
  EXPECT_EQ(game->var("puzzle23"), 1);
  scheduler.advanceBy(2000);
  Clip* panel = game->find("zm23");
  EXPECT_EQ(panel->currentFrame(), panel->totalFrames());
  EXPECT_FALSE(game->inputLocked());
  tap("zm23.obj23");
  scheduler.advanceBy(1000);
  EXPECT_EQ(game->var("puzzle23"), 2) << "the item inside was taken";
}

}  // namespace
}  // namespace latchkey::testing
