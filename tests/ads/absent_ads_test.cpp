/*
 * Checks what the ad factories return with ads switched off, and that switching them on selects
 * providers that work. Time is moved by hand, so notices promised for a later turn can be told
 * from immediate ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ads/ad_providers.hpp"
#include "tests/ads/house_ads_fixture.hpp"

namespace latchkey {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class NoAds : public testing::HouseAdsTest {
 protected:
  // There is no house ad art here: with ads off, the providers have to do without it.
  AdContext context{scheduler, browser, nullptr, testing::sampleAdSettings()};
};

TEST_F(NoAds, MobileServiceReportsEveryCallUnsupportedAndNeverNotifies) {
  std::unique_ptr<MobileAds> ads = makeMobileAds(false, context, stage.rootPtr());
  int notices = 0;
  ads->setListener([&](InterstitialEvent) { ++notices; });
  EXPECT_FALSE(ads->supported());
  for (AdStatus status : {ads->init(), ads->createBanner(), ads->showBanner(), ads->hideBanner(),
                          ads->removeBanner(), ads->loadInterstitial(), ads->showInterstitial()})
    EXPECT_EQ(status, AdStatus::NotSupported);
  // Ten seconds is well past the 1500 ms ready delay of the sample settings, so a late notice
  // would be counted.
  scheduler.advanceBy(10000);
  EXPECT_FALSE(ads->interstitialReady());
  EXPECT_EQ(notices, 0);
  EXPECT_THAT(root().children(), IsEmpty());
}

TEST_F(NoAds, PortalReportsFailureOnALaterTurnAndShowsNothing) {
  std::vector<std::string> events;
  std::unique_ptr<PortalAds> portal = makePortalAds(
      false, context, stage.rootPtr(), [&](const std::string& e) { events.push_back(e); });
  portal->showBanner();
  EXPECT_THAT(events, IsEmpty());
  // Advancing by zero runs what is already due, which shows that the failure needs another turn
  // but no delay.
  scheduler.advanceBy(0);
  EXPECT_THAT(events, ElementsAre("SDK_ERROR", "BANNER_FAILED"));
  EXPECT_THAT(root().children(), IsEmpty());
}

TEST_F(NoAds, AdsOnSelectsTheHouseProviders) {
  AdContext on{scheduler, browser, testing::houseAdArt(), testing::sampleAdSettings()};
  EXPECT_TRUE(makeMobileAds(true, on, stage.rootPtr())->supported());
  std::vector<std::string> events;
  auto portal =
      makePortalAds(true, on, stage.rootPtr(), [&](const std::string& e) { events.push_back(e); });
  scheduler.advanceBy(0);
  EXPECT_THAT(events, ElementsAre("SDK_READY"));
}

}  // namespace
}  // namespace latchkey
