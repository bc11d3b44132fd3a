// The real launcher, with its own art and settings, on a stage driven by hand: a spy in
// place of the ad service, recording sound and browser, and fixture games registered as
// "G1" and "G2" ("G3" is left unregistered, as a game that cannot be loaded).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/games.hpp"
#include "fixture_game.hpp"
#include "launcher/data.hpp"
#include "launcher/launcher.hpp"
#include "platform/sound/recording_sound_service.hpp"
#include "platform/stage/stage.hpp"
#include "platform/web/recording_browser.hpp"
#include "spy_mobile_ads.hpp"

namespace latchkey::testing {

class LauncherTest : public ::testing::Test {
 protected:
  LauncherTest() {
    registerFixtureGame(modules, "G1", gameArt, sound, activity, &lastGame);
    registerFixtureGame(modules, "G2", gameArt, sound, activity, &lastGame);
  }

  void start() {
    launcher = std::make_unique<launcher::Launcher>(
        launcher::LauncherServices{stage,
                                   scheduler,
                                   sound,
                                   browser,
                                   modules,
                                   LATCHKEY_SOURCE_DIR,
                                   [this](const AdSettings&, Clip::Ptr) {
                                     auto spy = std::make_unique<SpyMobileAds>();
                                     spy->isSupported = adsSupported;
                                     ads = spy.get();
                                     return spy;
                                   },
                                   {},
                                   std::nullopt,
                                   "english",
                                   menuGames(shippedGames())});
  }

  void SetUp() override { start(); }

  Clip& root() { return launcher->root(); }
  Clip& menu() { return *root().child("gameMc"); }
  Clip& pauseMclip() { return *root().child("pauseMclip"); }
  Clip& waitMc() { return *root().child("waitMc"); }
  Clip& at(std::string_view path) {
    Clip* clip = root().find(path);
    if (!clip) throw std::runtime_error("nothing at " + std::string(path));
    return *clip;
  }

  // Press and release at the centre of what the path names, as a finger would.
  void tap(std::string_view path) {
    Rect r = at(path).visibleStageBounds();
    Point centre{r.x + r.width / 2, r.y + r.height / 2};
    stage.pointerMove(centre);
    stage.pointerDown(centre);
    stage.pointerUp(centre);
  }

  // Opens a game and lets its load complete.
  void open(std::string_view button) {
    tap(std::string("gameMc.") + std::string(button));
    scheduler.advanceBy(0);
  }

  void advanceSeconds(int seconds) { scheduler.advanceBy(seconds * 1000.0); }

  // Runs frame by frame until the playing clip arrives on the frame or stops short of it.
  void playTo(Clip& clip, int frame) {
    while (clip.currentFrame() < frame && clip.playing())
      scheduler.advanceBy(1000.0 / scheduler.framesPerSecond());
  }

  Scheduler scheduler;
  Stage stage{scheduler};
  RecordingSoundService sound;
  RecordingBrowser browser;
  ModuleRegistry modules;
  FixtureGameArt gameArt;
  GameActivity activity;
  FixtureGame* lastGame = nullptr;
  bool adsSupported = true;
  SpyMobileAds* ads = nullptr;
  std::unique_ptr<launcher::Launcher> launcher;
};

}  // namespace latchkey::testing
