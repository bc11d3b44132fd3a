/*
 * Checks that ad settings loaded from JSON fixtures reach the right fields, and that bad values
 * are refused with an error a person can act on.
 */
#include "platform/ads/ad_settings.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/settings/settings.hpp"

namespace latchkey {
namespace {

using ::testing::HasSubstr;

Settings fixture(const char* name) {
  return Settings::load(std::string(LATCHKEY_TEST_FIXTURES) + "/ads/" + name);
}

TEST(ReadAdSettings, ReadsEveryIdentifierAndTheHouseAd) {
  AdSettings ads = readAdSettings(fixture("settings.json"));
  EXPECT_EQ(ads.bannerUnitId, "banner-unit-1");
  EXPECT_EQ(ads.interstitialUnitId, "interstitial-unit-1");
  EXPECT_EQ(ads.portalGameId, "game-42");
  EXPECT_EQ(ads.portalUserId, "user-7");
  EXPECT_EQ(ads.house.title, "Room Two: The Cellar");
  EXPECT_EQ(ads.house.line, "A locked cellar, a missing key.");
  EXPECT_EQ(ads.house.url, "https://example.com/room-two");
  EXPECT_DOUBLE_EQ(ads.interstitialReadyDelayMs, 900);
}

// Loading and reading both sit inside the try, so either may raise the error. Its text has to name
// the file as well as the key.
TEST(ReadAdSettings, RefusesBadValuesNamingTheKey) {
  struct Case {
    const char* file;
    const char* key;
  };
  for (Case c : {Case{"settings_negative_delay.json", "ads.house.readyDelayMs"},
                 Case{"settings_file_url.json", "ads.house.url"}}) {
    try {
      readAdSettings(fixture(c.file));
      // Unlike FAIL, this records the failure and lets the loop go on to the remaining case.
      ADD_FAILURE() << c.file << " was accepted";
    } catch (const SettingsError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.file));
      EXPECT_THAT(e.what(), HasSubstr(c.key));
    }
  }
}

}  // namespace
}  // namespace latchkey
