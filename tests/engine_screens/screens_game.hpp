// A small game for the screens before, during and after play: intro, title, instructions,
// one room with one close-up, and the completion screen, on the fixture library.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_container.hpp"
#include "platform/art/library.hpp"
#include "platform/settings/settings.hpp"
#include "platform/sound/recording_sound_service.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/web/recording_browser.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::engine::testing {

class ScreensGame : public GameContainer {
 public:
  using GameContainer::GameContainer;

  int scenesAsked = 0;  // how often the container asked for the scene table

 protected:
  std::map<std::string, ContentScene> contentScenes() override;
  void strt61() override {}
  void strt62() override {}
};

// The settings of G3 where they differ from those of G1 and G2.
GameConfig thirdGameConfig();

struct PortalAdsLog {
  int banners = 0;
  std::vector<Clip*> roots;
};

class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest();
  ~ScreensTest() override;

  // A game on the stage, showing its intro.
  void load(GameConfig config = {});
  // Ends the module and loads it again over the same store, as a later visit does.
  void reload();
  // Title, Play, instructions, into play: the first room of a new game.
  void playNewGame();
  void touch(Clip* clip);
  void tap(const std::string& path) { touch(scene(path)); }
  void tapHud(const std::string& name) { touch(hud(name)); }
  // Seconds of play on the game's own clock.
  void play(int seconds) { scheduler.advanceBy(seconds * 1000.0); }

  Clip* scene(const std::string& path) const { return game->find(path); }
  Clip* hud(const std::string& name) const { return game->mcGamePlayUI->child(name); }
  Clip* prompt(const std::string& name) const { return game->mc_Indication->child(name); }
  std::string timerText() const { return hud("timeText")->text(); }
  const std::vector<std::string>& opened() const { return browser.opened(); }
  bool backgroundLoopStarted() const;

  // The language the app hands the game: the system's or the one chosen in the menu.
  std::string playerLanguage = "english";
  Scheduler scheduler;
  Stage stage{scheduler};
  Scope scope{scheduler};
  RecordingSoundService sound{{"soundBg", "arrowsnd"}};
  RecordingBrowser browser;
  std::unique_ptr<const Library> library;
  std::optional<Settings> settings;
  latchkey::testing::TempFolder saves{"engine-screens"};
  PortalAdsLog ads;
  GameConfig config;
  std::unique_ptr<ScreensGame> game;
};

}  // namespace latchkey::engine::testing
