// The launcher lays its home button over whichever game it shows, and the play HUD lays its
// notice over every room. A touch target of a game's art that lies under either can never
// be reached: this walks every play scene of every real game, opened from the real menu, and
// asks the stage's own hit test what a touch at each target's centre reaches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.hpp"
#include "app/games.hpp"
#include "engine/game_container.hpp"
#include "platform/modules/module_registry.hpp"
#include "platform/render/renderer.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"
#include "temp_dir.hpp"

namespace latchkey::testing {
namespace {

bool isPlayScene(const std::string& label) {
  for (const char* prefix : {"main", "zoom", "iner"})
    if (label.rfind(prefix, 0) == 0) return true;
  return false;
}

// The launcher's or the HUD's clip that a touch reaching `hit` lands on, if any.
const Clip* coveringPiece(const Clip* hit) {
  for (const Clip* at = hit; at; at = at->parent())
    if (at->name() == "home" || at->name() == "mcNewGameInfo" || at->name() == "mcNewGameInfotxt")
      return at;
  return nullptr;
}

void collectTargets(const Clip& clip, std::vector<const Clip*>& out) {
  if (!clip.visible()) return;
  if (clip.handCursor()) out.push_back(&clip);
  for (const Clip::Ptr& child : clip.children()) collectTargets(*child, out);
}

const Clip* namedIn(const Clip& clip, const std::string& name) {
  if (clip.name() == name) return &clip;
  for (const Clip::Ptr& child : clip.children())
    if (const Clip* found = namedIn(*child, name)) return found;
  return nullptr;
}

AppOptions headlessWithoutAdsOn(const TempDir& saves) {
  AppOptions options;
  options.headless = true;
  options.noAds = true;
  options.dataDir = saves.path().string();
  return options;
}

class GameTouchTargets : public ::testing::TestWithParam<const char*> {
 protected:
  GameTouchTargets() {
    registerGames(modules, {app.sound(), app.savesDir(), false});
    app.start();
  }

  TempDir saves;
  AppOptions options = headlessWithoutAdsOn(saves);
  ModuleRegistry modules;
  Scheduler scheduler;
  Stage stage{scheduler};
  App app{stage, scheduler, options, LATCHKEY_SOURCE_DIR, modules};
  Renderer renderer;
  ScriptRunner runner{stage, scheduler, renderer, [this]() -> Clip& { return app.scriptRoot(); }};
};

TEST_P(GameTouchTargets, NoTargetOfAPlaySceneLiesUnderTheHomeButtonOrTheRoomNotice) {
  runner.runText(std::string("tap gameMc.") + GetParam() + "\nwait 500\n", "open.txt");
  engine::GameContainer* game = app.openGame();
  ASSERT_NE(game, nullptr) << GetParam() << " did not open";
  Clip* notice = game->mcGamePlayUI->child("mcNewGameInfo");
  Clip* noticeText = game->mcGamePlayUI->child("mcNewGameInfotxt");

  // The check itself must be able to fail: a touch at the home button's centre reaches it.
  const Clip* home = namedIn(stage.root(), "home");
  ASSERT_NE(home, nullptr);
  ASSERT_EQ(coveringPiece(stage.hitTest(home->visibleStageBounds().centre())), home);

  std::vector<std::string> covered;
  int roomsChecked = 0, targetsChecked = 0;
  for (const FrameLabel& label : game->gameMc->labels()) {
    if (!isPlayScene(label.name)) continue;
    game->goToScene(label.name);
    if (game->currentScene() != label.name) continue;  // the scene sent play on elsewhere
    const bool room = engine::GameContainer::isRoom(label.name);
    notice->setVisible(room);
    noticeText->setVisible(room);
    std::vector<const Clip*> targets;
    collectTargets(*game->gameMc, targets);
    int checkedHere = 0;
    for (const Clip* target : targets) {
      const Rect bounds = target->visibleStageBounds();
      if (bounds.empty()) continue;
      ++checkedHere;
      if (const Clip* piece = coveringPiece(stage.hitTest(bounds.centre())))
        covered.push_back(label.name + ": " + target->name() + " under " + piece->name());
    }
    targetsChecked += checkedHere;
    if (room && checkedHere > 0) ++roomsChecked;
  }
  EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
  // Every game has four rooms, each with hotspots; fewer means the walk saw nothing.
  EXPECT_GE(roomsChecked, 4);
  EXPECT_GE(targetsChecked, 40) << "scenes were skipped or showed no targets";
}

INSTANTIATE_TEST_SUITE_P(MenuButtons, GameTouchTargets, ::testing::Values("b1", "b2", "b3"));

}  // namespace
}  // namespace latchkey::testing
