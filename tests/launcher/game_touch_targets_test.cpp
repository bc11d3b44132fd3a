// Pieces of the launcher, the HUD and the ads lie over every game's scenes: the launcher's
// home button, the HUD's room notice, and the banners of both ad services (the launcher's
// and the game's own, with the house ads on, as a player starts the app). A touch target
// of a game's art that lies under any of them can never be reached: this walks every scene
// of every real game, opened from the real menu and alone as on the web portal, and asks
// the stage's own hit test what a touch at each target's centre reaches.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "app/games.hpp"
#include "engine/core/game_container.hpp"
#include "platform/modules/module_registry.hpp"
#include "platform/render/renderer.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::testing {
namespace {

bool isPlayScene(const std::string& label) {
  for (const char* prefix : {"main", "zoom", "iner"})
    if (label.rfind(prefix, 0) == 0) return true;
  return false;
}

// Every scene a player meets, play scenes first: the title and instructions take the HUD's
// holder off the stage, and the completion screen ends play.
std::vector<std::string> scenesInVisitingOrder(const Clip& gameMc) {
  std::vector<std::string> scenes;
  for (const FrameLabel& label : gameMc.labels())
    if (isPlayScene(label.name)) scenes.push_back(label.name);
  for (const char* screen : {"start", "inst", "cong"}) scenes.push_back(screen);
  return scenes;
}

// The launcher's, the HUD's or an ad's clip that a touch reaching `hit` lands on, if any.
const Clip* coveringPiece(const Clip* hit) {
  for (const Clip* at = hit; at; at = at->parent())
    if (at->name() == "home" || at->name() == "mcNewGameInfo" || at->name() == "mcNewGameInfotxt" ||
        at->name() == "houseBanner")
      return at;
  return nullptr;
}

void collectTargets(const Clip& clip, std::vector<const Clip*>& out) {
  if (!clip.visible()) return;
  if (clip.handCursor()) out.push_back(&clip);
  for (const Clip::Ptr& child : clip.children()) collectTargets(*child, out);
}

const Clip* visibleNamed(const Clip& clip, const std::string& name) {
  if (!clip.visible()) return nullptr;
  if (clip.name() == name) return &clip;
  for (const Clip::Ptr& child : clip.children())
    if (const Clip* found = visibleNamed(*child, name)) return found;
  return nullptr;
}

bool holdsBanner(const Clip& clip) {
  if (clip.name() == "houseBanner" && clip.visibleInTree()) return true;
  for (const Clip::Ptr& child : clip.children())
    if (holdsBanner(*child)) return true;
  return false;
}

struct Opening {
  const char* name;
  const char* menuButton;  // empty: the game alone, as --game opens it
  const char* module;
};

void PrintTo(const Opening& opening, std::ostream* out) {
  *out << opening.name;
}

AppOptions headlessWithHouseAds(const TempFolder& saves, const Opening& opening) {
  AppOptions options;
  options.headless = true;
  options.dataDir = saves.path().string();
  if (!*opening.menuButton) options.game = opening.module;
  return options;
}

class GameTouchTargets : public ::testing::TestWithParam<Opening> {
 protected:
  GameTouchTargets() {
    registerGames(modules, {app.sound(), app.savesDir(), true});
    app.start();
  }

  TempFolder saves;
  AppOptions options = headlessWithHouseAds(saves, GetParam());
  ModuleRegistry modules;
  Scheduler scheduler;
  Stage stage{scheduler};
  App app{stage, scheduler, options, LATCHKEY_SOURCE_DIR, modules};
  Renderer renderer;
  ScriptRunner runner{stage, scheduler, renderer, [this]() -> Clip& { return app.scriptRoot(); }};
};

// A panel a player opens on a scene, what shows it is open, and how they close it again.
struct Panel {
  const char* scene;
  const char* open;
  const char* opened;
  const char* close;
};

const Panel kPanels[] = {
    {"main1", "tap mcGamePlayUiContainer.mcGamePlayUI.btnMute", "expect visible _soundmc",
     "tap _soundmc._closeBtn"},
    {"main1", "tap mcGamePlayUiContainer.mcGamePlayUI.pausebut", "expect frame pauseMc 2",
     "tap pauseMc.MC"},
    {"main1", "tap infrm_btn", "expect frame infrm_btn 2", "tap infrm_btn"},
    {"zoom61", "tap hint_btn", "expect frame hint_btn 2", "tap hint_btn"},
    {"zoom61", "tap skip_btn", "expect frame mcSkip 2", "tap mcSkip.btn2"},
};

class TouchTargetWalk {
 public:
  TouchTargetWalk(Stage& stage, engine::GameContainer& game) : stage_(stage), game_(game) {}

  // Each target of the scene shown that a touch at its centre does not reach.
  void check(const std::string& where) {
    std::vector<const Clip*> targets;
    collectTargets(*game_.gameMc, targets);
    for (const Clip* target : targets) {
      const Rect bounds = target->visibleStageBounds();
      if (bounds.empty()) continue;
      ++targetsChecked;
      std::string scene = game_.currentScene();
      if (game_.isRoom(scene)) roomsChecked.insert(scene);
      if (const Clip* piece = coveringPiece(stage_.hitTest(bounds.centre())))
        covered.push_back(where + ": " + target->name() + " under " + piece->name());
    }
  }

  bool show(const std::string& scene) {
    game_.goToScene(scene);
    if (game_.currentScene() != scene) return false;  // the scene sent play on elsewhere
    const bool room = game_.isRoom(scene);
    game_.mcGamePlayUI->child("mcNewGameInfo")->setVisible(room);
    game_.mcGamePlayUI->child("mcNewGameInfotxt")->setVisible(room);
    return true;
  }

  std::vector<std::string> covered;
  // What the walk looked at, so that a walk that saw nothing cannot pass.
  int targetsChecked = 0;
  std::set<std::string> roomsChecked;

 private:
  Stage& stage_;
  engine::GameContainer& game_;
};

TEST_P(GameTouchTargets, NoTargetOfAnySceneOrPanelLiesUnderTheBannersTheHomeButtonOrTheNotice) {
  const Opening& opening = GetParam();
  const std::string open =
      *opening.menuButton ? std::string("tap gameMc.") + opening.menuButton + "\n" : "";
  runner.runText(open + "wait 500\n", "open.txt");
  engine::GameContainer* game = app.openGame();
  ASSERT_NE(game, nullptr) << opening.name << " did not open";
  ASSERT_TRUE(holdsBanner(stage.root())) << "no banner shows";
  // Alone, the game rests on its intro; play is set up as its title screen's button does.
  if (!*opening.menuButton) game->goToScene("game");

  // The check itself can fail: a touch at a banner's centre lands on a covering piece.
  const Clip* banner = visibleNamed(stage.root(), "houseBanner");
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(coveringPiece(stage.hitTest(banner->visibleStageBounds().centre())), nullptr);

  TouchTargetWalk walk(stage, *game);
  for (const Panel& panel : kPanels) {
    ASSERT_TRUE(walk.show(panel.scene)) << panel.scene;
    runner.runText(std::string(panel.open) + "\nwait 500\n" + panel.opened + "\n",
                   "open_panel.txt");
    walk.check(std::string(panel.scene) + " after \"" + panel.open + "\"");
    runner.runText(std::string(panel.close) + "\nwait 500\n", "close_panel.txt");
  }
  for (const std::string& scene : scenesInVisitingOrder(*game->gameMc))
    if (walk.show(scene)) walk.check(scene);
  EXPECT_TRUE(walk.covered.empty()) << ::testing::PrintToString(walk.covered);
  // Every game has four rooms with hotspots and dozens of targets in all.
  EXPECT_GE(walk.roomsChecked.size(), 4u) << "rooms were skipped or showed no targets";
  EXPECT_GE(walk.targetsChecked, 40) << "scenes were skipped or showed no targets";
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameTouchTargets,
    ::testing::Values(Opening{"G1FromTheMenu", "b1", "G1"}, Opening{"G2FromTheMenu", "b2", "G2"},
                      Opening{"G3FromTheMenu", "b3", "G3"}, Opening{"G1Alone", "", "G1"},
                      Opening{"G2Alone", "", "G2"}, Opening{"G3Alone", "", "G3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The launcher's own screens, under its banner: the menu, and the pause panel over a game.
TEST(LauncherTouchTargets, TheMenuAndThePausePanelTakeTouchesWithTheBannerShowing) {
  TempFolder saves;
  AppOptions options;
  options.headless = true;
  options.dataDir = saves.path().string();
  ModuleRegistry modules;
  Scheduler scheduler;
  Stage stage{scheduler};
  App app{stage, scheduler, options, LATCHKEY_SOURCE_DIR, modules};
  registerGames(modules, {app.sound(), app.savesDir(), true});
  app.start();
  Renderer renderer;
  ScriptRunner runner{stage, scheduler, renderer, [&]() -> Clip& { return app.scriptRoot(); }};
  runner.runText("wait 500\n", "menu.txt");
  ASSERT_TRUE(holdsBanner(stage.root()));

  std::vector<std::string> covered;
  auto check = [&](const std::string& where) {
    std::vector<const Clip*> targets;
    for (const Clip::Ptr& child : stage.root().children())
      if (child->name() != "houseBanner") collectTargets(*child, targets);
    for (const Clip* target : targets) {
      const Rect bounds = target->visibleStageBounds();
      if (bounds.empty() || coveringPiece(target)) continue;
      if (const Clip* piece = coveringPiece(stage.hitTest(bounds.centre())))
        covered.push_back(where + ": " + target->name() + " under " + piece->name());
    }
  };
  check("the menu");
  runner.runText("tap gameMc.b1\nwait 500\n", "open.txt");
  app.deactivate();
  runner.runText("wait 100\nexpect frame /root.pauseMclip 2\n", "pause.txt");
  check("the pause panel");
  EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
}

}  // namespace
}  // namespace latchkey::testing
