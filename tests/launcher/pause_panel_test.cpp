/*
 * Sends the launcher to the background with deactfun() and brings it back with the panel's back
 * button. The panel rests on frame 1 and is raised on frame 2; lowering it also preloads an ad,
 * restarts the game's music if that is on, and lets the clock count again.
 */
#include <gtest/gtest.h>

#include "launcher_fixture.hpp"

namespace latchkey::testing {
namespace {

using PausePanelTest = LauncherTest;

TEST_F(PausePanelTest, GoingToTheBackgroundSilencesEverythingAndRaisesThePanel) {
  open("b1");
  PlaybackId music = activity.music;
  launcher->deactfun();
  EXPECT_FALSE(sound.playing(music));
  // StopAll has to be the last sound event, so nothing was started after the silence.
  EXPECT_EQ(sound.events().back().kind, RecordingSoundService::Event::Kind::StopAll);
  EXPECT_EQ(pauseMclip().currentFrame(), 2);
  EXPECT_TRUE(at("pauseMclip.back_btn").visibleInTree());
}

TEST_F(PausePanelTest, ThePanelCoversTheGameFromTouches) {
  launcher->deactfun();
  tap("gameMc.b1");
  // Would complete a load if the tap had got through the panel to the button.
  scheduler.advanceBy(0);
  EXPECT_EQ(menu().labelOfCurrentFrame(), "start");
  EXPECT_EQ(activity.made, 0);
}

TEST_F(PausePanelTest, TheBackButtonLowersThePanelAndPreloadsEveryTime) {
  // The second round catches a button that works only once. Preloads are compared with the count
  // just before the tap, since starting up has already made one.
  for (int time = 1; time <= 2; ++time) {
    launcher->deactfun();
    long preloads = ads->count("loadInterstitial");
    tap("pauseMclip.back_btn");
    EXPECT_EQ(pauseMclip().currentFrame(), 1);
    EXPECT_EQ(ads->count("loadInterstitial"), preloads + 1) << "time " << time;
  }
}

TEST_F(PausePanelTest, TheBackButtonStartsTheGamesMusicAgainWhenItIsOn) {
  open("b1");
  launcher->deactfun();
  PlaybackId silenced = activity.music;
  tap("pauseMclip.back_btn");
  // Music that starts again gets a new id; with musicOn false, below, the id stays as it was.
  EXPECT_NE(activity.music, silenced);
  EXPECT_TRUE(sound.playing(activity.music));

  lastGame->musicOn = false;
  launcher->deactfun();
  PlaybackId stopped = activity.music;
  tap("pauseMclip.back_btn");
  EXPECT_EQ(activity.music, stopped);
  EXPECT_FALSE(sound.playing(activity.music));
}

TEST_F(PausePanelTest, TheClockCountsAgainOnceThePanelIsDown) {
  launcher->deactfun();
  advanceSeconds(10);
  tap("pauseMclip.back_btn");
  advanceSeconds(10);
  // The ten seconds under the panel are left out, so the count is 10 and not 20.
  EXPECT_EQ(launcher::Data::timeCount, 10);
}

}  // namespace
}  // namespace latchkey::testing
