/*
 * Plays the ad clip through one entry into a game and checks what happens on which frame, then
 * checks that entering another game starts it again. Checking the frame before as well, as with
 * 130 and 131, pins the exact frame.
 */
#include <gtest/gtest.h>

#include "launcher_fixture.hpp"

namespace latchkey::testing {
namespace {

using AdClipTest = LauncherTest;

TEST_F(AdClipTest, PlaysFromTheMomentAGameIsShown) {
  tap("gameMc.b1");
  Clip& adClip = at("gameMc.adMc");
  EXPECT_TRUE(adClip.playing());
  long preloads = ads->count("loadInterstitial");

  playTo(adClip, 2);
  EXPECT_EQ(ads->count("loadInterstitial"), preloads + 1);
  EXPECT_EQ(at("gameMc.home").currentFrame(), 2);

  ads->ready = true;
  playTo(adClip, 130);
  EXPECT_EQ(ads->count("showInterstitial"), 0);
  playTo(adClip, 131);
  EXPECT_EQ(ads->count("showInterstitial"), 1);

  playTo(adClip, 141);
  EXPECT_EQ(pauseMclip().currentFrame(), 1);
  playTo(adClip, 142);
  EXPECT_EQ(pauseMclip().currentFrame(), 2);

  playTo(adClip, 152);
  EXPECT_EQ(adClip.currentFrame(), 1);
  EXPECT_FALSE(adClip.playing());
  scheduler.advanceBy(10000);
  EXPECT_EQ(ads->count("showInterstitial"), 1) << "once per entry into a game";
}

TEST_F(AdClipTest, EachEntryIntoAGamePlaysItAgain) {
  open("b1");
  // Long enough for the pause panel to come up, which has to be closed before home is tapped.
  scheduler.advanceBy(7000);
  tap("pauseMclip.back_btn");
  tap("gameMc.home");
  open("b2");
  EXPECT_TRUE(at("gameMc.adMc").playing());
  EXPECT_EQ(at("gameMc.home").currentFrame(), 1);
}

}  // namespace
}  // namespace latchkey::testing
