/*
 * Checks that HousePortalAds reports its events on a later scheduler turn, not inside the call
 * that caused them. The fixture gives the portal a callback that appends event names to a vector,
 * and a "module" clip under the root where the banner is looked up. The tests turn the scheduler
 * by hand with advanceBy(0) and compare the vector before and after.
 */
#include "platform/ads/house_portal_ads.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/ads/house_ads_fixture.hpp"

namespace latchkey {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HousePortalAdsTest : public testing::HouseAdsTest {
 protected:
  // The callback holds the fixture's this pointer, so a portal made here must not outlive the
  // fixture.
  std::unique_ptr<HousePortalAds> make(PortalIdentity identity) {
    return std::make_unique<HousePortalAds>(
        scheduler, std::move(identity), moduleRoot,
        [this](const std::string& e) { events.push_back(e); }, browser, testing::houseAdArt(),
        testing::sampleAdSettings().house);
  }

  // The base fixture is built before this member, so root() can already be called here.
  Clip::Ptr moduleRoot = [this] {
    Clip::Ptr m = Clip::createEmpty("module");
    root().addChild(m);
    return m;
  }();
  std::vector<std::string> events;
};

TEST_F(HousePortalAdsTest, SaysReadyOnALaterTurnNotWhileBeingMade) {
  auto portal = make({"game-42", "user-7"});
  EXPECT_THAT(events, IsEmpty());
  scheduler.advanceBy(0);
  EXPECT_THAT(events, ElementsAre("SDK_READY"));
}

TEST_F(HousePortalAdsTest, ShowsAStandardBannerCentredAtTheTopOfTheModuleRootAndSaysSoLater) {
  auto portal = make({"game-42", "user-7"});
  scheduler.advanceBy(0);
  events.clear();
  portal->showBanner();
  Clip* banner = moduleRoot->child("houseBanner");
  ASSERT_NE(banner, nullptr);
  // A width of 320 starting at x = 240 puts the middle at 400.
  EXPECT_EQ(banner->stageBounds(), (Rect{240, 0, 320, 50}));
  EXPECT_THAT(events, IsEmpty());
  scheduler.advanceBy(0);
  EXPECT_THAT(events, ElementsAre("BANNER_SHOWN"));
}

TEST_F(HousePortalAdsTest, BannerTouchOpensTheAdvertisedGameAndGoesAwayWithTheSdk) {
  auto portal = make({"game-42", "user-7"});
  portal->showBanner();
  // The point is inside the banner, which covers x from 240 to 560 and y from 0 to 50.
  touch({520, 20});
  EXPECT_THAT(browser.opened(), ElementsAre("https://example.com/room-two"));
  portal.reset();
  EXPECT_EQ(moduleRoot->child("houseBanner"), nullptr);
}

TEST_F(HousePortalAdsTest, RefusesMissingIdentifiers) {
  EXPECT_THROW(make({"", "user-7"}), std::invalid_argument);
  EXPECT_THROW(make({"game-42", ""}), std::invalid_argument);
}

}  // namespace
}  // namespace latchkey
