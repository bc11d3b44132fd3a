/*
 * Drives the launcher's seconds count through the scheduler and checks what it sets off. At 300
 * seconds an interstitial is preloaded; at 360 the wait clip plays, offers a ready interstitial on
 * frame 42 and raises the pause panel on frame 49. While the panel is up the count stands still.
 */
#include <gtest/gtest.h>

#include "launcher_fixture.hpp"

namespace latchkey::testing {
namespace {

using PlayClockTest = LauncherTest;
using launcher::Data;

TEST_F(PlayClockTest, CountsOneASecondFromTheFirstFrame) {
  EXPECT_EQ(Data::stageIns, &root());
  EXPECT_EQ(Data::timeCount, 0);
  advanceSeconds(42);
  EXPECT_EQ(Data::timeCount, 42);
}

TEST_F(PlayClockTest, PreloadsAnInterstitialAfter300Seconds) {
  advanceSeconds(299);
  long before = ads->count("loadInterstitial");
  advanceSeconds(1);
  EXPECT_EQ(ads->count("loadInterstitial"), before + 1);
  EXPECT_EQ(waitMc().currentFrame(), 1);
}

TEST_F(PlayClockTest, After360SecondsTheWaitClipOffersTheInterstitialThenPauses) {
  advanceSeconds(359);
  // Set before the clip starts, so that it finds an interstitial ready when it reaches frame 42.
  ads->ready = true;
  long preloads = ads->count("loadInterstitial");
  advanceSeconds(1);
  EXPECT_TRUE(waitMc().playing());
  EXPECT_EQ(ads->count("loadInterstitial"), preloads);

  playTo(waitMc(), 41);
  EXPECT_EQ(ads->count("showInterstitial"), 0);
  playTo(waitMc(), 42);
  EXPECT_EQ(ads->count("showInterstitial"), 1) << "offered on frame 42";
  EXPECT_EQ(pauseMclip().currentFrame(), 1);

  playTo(waitMc(), 48);
  EXPECT_EQ(pauseMclip().currentFrame(), 1);
  playTo(waitMc(), 49);
  EXPECT_EQ(pauseMclip().currentFrame(), 2) << "paused on frame 49";
  // The clip goes back to frame 1 and stops, and it is this stop that ends playTo().
  playTo(waitMc(), 50);
  EXPECT_EQ(waitMc().currentFrame(), 1);
  EXPECT_FALSE(waitMc().playing()) << "back at rest";
}

TEST_F(PlayClockTest, TheWaitClipOffersNothingWhenNoInterstitialIsReady) {
  // Two seconds past 360 are enough for the clip to pass frame 49. The pause comes even when there
  // was nothing to show.
  advanceSeconds(362);
  EXPECT_EQ(ads->count("showInterstitial"), 0);
  EXPECT_EQ(pauseMclip().currentFrame(), 2);
}

TEST_F(PlayClockTest, AtACommonMultipleOf300And360OnlyTheWaitClipPlays) {
  // Set by hand to save half an hour of ticks. The next second makes 1800, which is 6 times 300
  // and 5 times 360, and the preload gives way to the wait clip.
  Data::timeCount = 1799;
  long preloads = ads->count("loadInterstitial");
  advanceSeconds(1);
  EXPECT_EQ(Data::timeCount, 1800);
  EXPECT_TRUE(waitMc().playing());
  EXPECT_EQ(ads->count("loadInterstitial"), preloads);
}

TEST_F(PlayClockTest, StandsStillWhilePausedAndPacesNothing) {
  advanceSeconds(299);
  launcher->deactfun();
  long preloads = ads->count("loadInterstitial");
  // Had the clock run on, it would have passed both 300 and 360.
  advanceSeconds(200);
  EXPECT_EQ(Data::timeCount, 299);
  EXPECT_EQ(ads->count("loadInterstitial"), preloads);
  EXPECT_EQ(waitMc().currentFrame(), 1);
}

TEST_F(PlayClockTest, LeavesTheGamesMusicPlaying) {
  open("b1");
  advanceSeconds(5);
  // With the panel up the music would be silent for another reason, so this has to hold first.
  ASSERT_EQ(pauseMclip().currentFrame(), 1);
  EXPECT_TRUE(sound.playing(activity.music));
}

}  // namespace
}  // namespace latchkey::testing
