// A stage with the real house ad art and a browser that records what it was asked to open.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ads/ad_settings.hpp"
#include "platform/ads/house_ad_art.hpp"
#include "platform/stage/stage.hpp"
#include "platform/web/recording_browser.hpp"

namespace latchkey::testing {

// Gives the ad tests their shared art, sample settings and a stage that takes simulated touches.
// The art is loaded on first use and then shared by the whole test program, read-only.
inline std::shared_ptr<const HouseAdArt> houseAdArt() {
  static auto art = std::make_shared<const HouseAdArt>(HouseAdArt::libraryIn(LATCHKEY_SOURCE_DIR));
  return art;
}

// The mobile ad tests count on the 1500 ms delay when they step the clock.
inline AdSettings sampleAdSettings() {
  AdSettings s;
  s.bannerUnitId = "banner-unit";
  s.interstitialUnitId = "interstitial-unit";
  s.portalGameId = "game-42";
  s.portalUserId = "user-7";
  s.house = {"Room Two: The Cellar",
             "A locked cellar, a missing key.",
             "https://example.com/room-two",
             {}};
  s.interstitialReadyDelayMs = 1500;
  return s;
}

class HouseAdsTest : public ::testing::Test {
 protected:
  void touch(Point p) {
    stage.pointerMove(p);
    stage.pointerDown(p);
    stage.pointerUp(p);
  }
  Clip& root() { return stage.root(); }

  // Declared before the stage, which is built from it, and so destroyed after it.
  Scheduler scheduler;
  Stage stage{scheduler};
  RecordingBrowser browser;
};

}  // namespace latchkey::testing
