/*
 * Exercises the house mobile ads through their life: loading, showing, touching, closing and
 * removal. The clock is stepped by hand and the browser merely records, so a test can check both
 * what happens at once and what waits for the next turn. Notices are collected in the order they
 * arrive.
 */
#include "platform/ads/house_mobile_ads.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/ads/house_ads_fixture.hpp"

namespace latchkey {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HouseMobileAdsTest : public testing::HouseAdsTest {
 protected:
  HouseMobileAdsTest() {
    ads.setListener([this](InterstitialEvent e) { events.push_back(e); });
    ads.init();
  }
  // Clears the Ready notice, so that a test sees just the notices its own steps cause.
  void loadAndWait() {
    ads.loadInterstitial();
    scheduler.advanceBy(testing::sampleAdSettings().interstitialReadyDelayMs);
    events.clear();
  }

  // As members of the derived fixture, the ads are destroyed before the scheduler, stage and
  // browser they were given.
  HouseMobileAds ads{scheduler, stage.rootPtr(), browser, testing::houseAdArt(),
                     testing::sampleAdSettings()};
  std::vector<InterstitialEvent> events;
};

// Stage positions that follow the layout of the card art; moving the button or picture there means
// changing these.
static constexpr Point kCloseButton{658, 40};
static constexpr Point kCardPicture{400, 150};

TEST_F(HouseMobileAdsTest, InterstitialBecomesReadyOnlyAfterItsDelay) {
  EXPECT_EQ(ads.loadInterstitial(), AdStatus::Done);
  EXPECT_FALSE(ads.interstitialReady());
  // 1499 ms is one short of the 1500 ms delay, so the next single millisecond has to make the
  // difference.
  scheduler.advanceBy(1499);
  EXPECT_FALSE(ads.interstitialReady());
  EXPECT_THAT(events, IsEmpty());
  scheduler.advanceBy(1);
  EXPECT_TRUE(ads.interstitialReady());
  EXPECT_THAT(events, ElementsAre(InterstitialEvent::Ready));
}

TEST_F(HouseMobileAdsTest, LoadingTwiceStillNotifiesReadyOnce) {
  ads.loadInterstitial();
  scheduler.advanceBy(700);
  ads.loadInterstitial();
  // Counted from the first load the delay ends at 1500 ms, from the second at 2200 ms. The clock
  // stops at 5700 ms, past both, so a second notice would show up.
  scheduler.advanceBy(5000);
  EXPECT_THAT(events, ElementsAre(InterstitialEvent::Ready));
}

TEST_F(HouseMobileAdsTest, ReadyArrivesOnALaterTurnEvenWithNoDelay) {
  AdSettings instant = testing::sampleAdSettings();
  instant.interstitialReadyDelayMs = 0;
  HouseMobileAds quick(scheduler, stage.rootPtr(), browser, testing::houseAdArt(), instant);
  std::vector<InterstitialEvent> seen;
  quick.setListener([&](InterstitialEvent e) { seen.push_back(e); });
  quick.init();
  quick.loadInterstitial();
  // Checked before the clock is touched: even a zero delay must not notify from inside the load
  // call.
  EXPECT_THAT(seen, IsEmpty());
  scheduler.advanceBy(0);
  EXPECT_THAT(seen, ElementsAre(InterstitialEvent::Ready));
}

TEST_F(HouseMobileAdsTest, ShowingBeforeReadyIsRefusedAndShowsNothing) {
  ads.loadInterstitial();
  EXPECT_EQ(ads.showInterstitial(), AdStatus::NotReady);
  EXPECT_EQ(root().child("houseInterstitial"), nullptr);
}

TEST_F(HouseMobileAdsTest, ShowAddsTheCardOverTheParentAndNotifiesShownLater) {
  loadAndWait();
  // Added before the ad is shown, so that being last among the children proves the card lies on
  // top of the game.
  Clip::Ptr game = Clip::createEmpty("game");
  root().addChild(game);
  EXPECT_EQ(ads.showInterstitial(), AdStatus::Done);
  ASSERT_NE(root().child("houseInterstitial"), nullptr);
  EXPECT_EQ(root().children().back()->name(), "houseInterstitial");
  EXPECT_THAT(events, IsEmpty());
  scheduler.advanceBy(0);
  EXPECT_THAT(events, ElementsAre(InterstitialEvent::Shown));
}

TEST_F(HouseMobileAdsTest, EachLoadedInterstitialIsShownOnce) {
  loadAndWait();
  ads.showInterstitial();
  EXPECT_FALSE(ads.interstitialReady());
  touch(kCloseButton);
  // Closing the card does not make it ready again; another one has to be loaded.
  EXPECT_EQ(ads.showInterstitial(), AdStatus::NotReady);
}

TEST_F(HouseMobileAdsTest, TheCloseButtonRemovesTheCardAndNotifiesClosedLater) {
  loadAndWait();
  ads.showInterstitial();
  // Delivers the Shown notice and clears it, leaving Closed as the one notice to expect below.
  scheduler.advanceBy(0);
  events.clear();
  touch(kCloseButton);
  EXPECT_EQ(root().child("houseInterstitial"), nullptr);
  EXPECT_THAT(events, IsEmpty());
  scheduler.advanceBy(0);
  EXPECT_THAT(events, ElementsAre(InterstitialEvent::Closed));
  // The touch that closes the card must not also count as a touch on the advert.
  EXPECT_THAT(browser.opened(), IsEmpty());
}

TEST_F(HouseMobileAdsTest, TouchingTheCardOpensTheAdvertisedGameAndKeepsItShown) {
  loadAndWait();
  ads.showInterstitial();
  touch(kCardPicture);
  EXPECT_THAT(browser.opened(), ElementsAre("https://example.com/room-two"));
  EXPECT_NE(root().child("houseInterstitial"), nullptr);
}

TEST_F(HouseMobileAdsTest, TouchingTheBackdropAroundTheCardDoesNothing) {
  loadAndWait();
  ads.showInterstitial();
  // A point well to the left of the card. The touch must neither open the link nor close the card.
  touch({40, 240});
  EXPECT_THAT(browser.opened(), IsEmpty());
  EXPECT_NE(root().child("houseInterstitial"), nullptr);
}

TEST_F(HouseMobileAdsTest, BannerIsAStandardSizeBannerCentredAtTheTop) {
  ASSERT_EQ(ads.createBanner(), AdStatus::Done);
  EXPECT_EQ(root().child("houseBanner"), nullptr) << "a created banner starts hidden";
  ASSERT_EQ(ads.showBanner(), AdStatus::Done);
  Clip* banner = root().child("houseBanner");
  ASSERT_NE(banner, nullptr);
  // A width of 320 starting at x 240 has its centre at 400, the middle of an 800-wide stage.
  EXPECT_EQ(banner->stageBounds(), (Rect{240, 0, 320, 50}));
}

TEST_F(HouseMobileAdsTest, BannerHidesShowsAgainAndIsGoneOnceRemoved) {
  ads.createBanner();
  ads.showBanner();
  EXPECT_EQ(ads.hideBanner(), AdStatus::Done);
  EXPECT_EQ(root().child("houseBanner"), nullptr);
  EXPECT_EQ(ads.showBanner(), AdStatus::Done);
  EXPECT_NE(root().child("houseBanner"), nullptr);
  EXPECT_EQ(ads.removeBanner(), AdStatus::Done);
  EXPECT_EQ(root().child("houseBanner"), nullptr);
  // Hiding keeps the banner for a later show, while removing gives it up until it is created
  // again.
  EXPECT_EQ(ads.showBanner(), AdStatus::NotReady);
}

TEST_F(HouseMobileAdsTest, TouchingTheBannerOpensTheAdvertisedGame) {
  ads.createBanner();
  ads.showBanner();
  // Inside the banner, which covers x 240 to 560 and y 0 to 50.
  touch({300, 25});
  EXPECT_THAT(browser.opened(), ElementsAre("https://example.com/room-two"));
}

TEST_F(HouseMobileAdsTest, AnInterstitialStaysAboveABannerShownAfterIt) {
  loadAndWait();
  ads.createBanner();
  ads.showInterstitial();
  // The banner comes second and still has to go in beneath the card.
  ads.showBanner();
  EXPECT_EQ(root().children().back()->name(), "houseInterstitial");
}

TEST_F(HouseMobileAdsTest, EndingTheServiceTakesItsOverlaysAwayAndCancelsPendingNotices) {
  // Held by pointer so that the service can end in the middle of the test, with its banner on show
  // and a load still pending.
  auto temporary = std::make_unique<HouseMobileAds>(
      scheduler, stage.rootPtr(), browser, testing::houseAdArt(), testing::sampleAdSettings());
  int notices = 0;
  temporary->setListener([&](InterstitialEvent) { ++notices; });
  temporary->init();
  temporary->createBanner();
  temporary->showBanner();
  temporary->loadInterstitial();
  temporary.reset();
  // Far beyond the 1500 ms delay, so a Ready notice left scheduled would have fired.
  scheduler.advanceBy(5000);
  EXPECT_EQ(root().child("houseBanner"), nullptr);
  EXPECT_EQ(notices, 0);
}

// Builds its own objects, because the fixture's constructor already calls init. Support is
// reported even before that call.
TEST(HouseMobileAdsBeforeInit, RefusesEveryCall) {
  Scheduler scheduler;
  Stage stage(scheduler);
  RecordingBrowser browser;
  HouseMobileAds ads(scheduler, stage.rootPtr(), browser, testing::houseAdArt(),
                     testing::sampleAdSettings());
  EXPECT_TRUE(ads.supported());
  EXPECT_EQ(ads.createBanner(), AdStatus::NotInitialised);
  EXPECT_EQ(ads.showBanner(), AdStatus::NotInitialised);
  EXPECT_EQ(ads.loadInterstitial(), AdStatus::NotInitialised);
  EXPECT_EQ(ads.showInterstitial(), AdStatus::NotInitialised);
}

}  // namespace
}  // namespace latchkey
