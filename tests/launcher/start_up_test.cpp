/*
 * Checks what a newly started launcher asks of the ad service, and that the menu's link clips open
 * their addresses, also after a game has been visited. The fixture starts the launcher before each
 * test, so the spy's list already holds the start-up calls.
 */
#include <gtest/gtest.h>

#include "launcher_fixture.hpp"

namespace latchkey::testing {
namespace {

using StartUpTest = LauncherTest;

TEST_F(StartUpTest, InitialisesTheAdsPreloadsAndShowsAFreshBannerOnTheMenu) {
  // The whole list is compared, so an extra call or a changed order fails too.
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"init", "loadInterstitial", "removeBanner",
                                                  "createBanner", "showBanner", "init"}));
  EXPECT_EQ(menu().labelOfCurrentFrame(), "start");
}

TEST_F(StartUpTest, OpeningAndClosingGamesLeavesTheBannerAlone) {
  open("b1");
  tap("gameMc.home");
  EXPECT_EQ(ads->count("showBanner"), 1);
  EXPECT_EQ(ads->count("removeBanner"), 1);
  EXPECT_EQ(ads->count("hideBanner"), 0);
}

TEST_F(StartUpTest, WithoutAdsNoBannerIsAskedForAndPreloadsStillFailSilently) {
  // The flag is read when the launcher builds its ad service, so the launcher has to be started
  // again; ads then points to the new spy with an empty history.
  adsSupported = false;
  launcher.reset();
  start();
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"loadInterstitial"}));
  advanceSeconds(300);
  EXPECT_EQ(ads->count("loadInterstitial"), 2);
}

struct Link {
  const char* clip;
  const char* address;
};

TEST_F(StartUpTest, TheLinkClipsOpenTheirAddressesWhenPressed) {
  for (Link link :
       {Link{"gameMc.makerLogo", "https://latchkey.games/"},
        Link{"gameMc.storeBadge", "https://apps.latchkey.games/developer/latchkey-games"}}) {
    Rect r = at(link.clip).visibleStageBounds();
    stage.pointerDown({r.x + r.width / 2, r.y + r.height / 2});
    // Checked between press and release, as the link opens on the press.
    ASSERT_FALSE(browser.opened().empty()) << link.clip;
    EXPECT_EQ(browser.opened().back(), link.address);
    stage.pointerUp({r.x + r.width / 2, r.y + r.height / 2});
  }
}

TEST_F(StartUpTest, TheLinkClipsStillWorkAfterAVisitToAGame) {
  open("b1");
  tap("gameMc.home");
  tap("gameMc.storeBadge");
  // Exactly one, so the visit neither removed the link's handler nor added a second.
  EXPECT_EQ(browser.opened().size(), 1u);
}

}  // namespace
}  // namespace latchkey::testing
