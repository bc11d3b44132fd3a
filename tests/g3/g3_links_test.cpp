// G3's settings on its real art: the file holds every link its screens open, and the links
// that differ in G3 lead where G3 sends them.
#include <gtest/gtest.h>

#include "engine/hud/game_links.hpp"
#include "games/g3/g3_config.hpp"
#include "tests/g3/g3_real_art.hpp"

namespace latchkey::testing {
namespace {

TEST(G3Links, TheSettingsHoldEveryLinkTheScreensOpen) {
  G3OnRealArt art;
  EXPECT_NO_THROW(art.settings().require(engine::game_setting::requirements(g3::g3Config())));
  EXPECT_EQ(art.settings().text("title"), "Lighthouse Keeper");
}

TEST(G3Links, HelpOpensTheWalkthroughAndTheMakersLogoThePortalsFrontPage) {
  G3OnRealArt art;
  art.startPlay();
  const std::string walkthrough = engine::game_setting::walkthroughUrl(art.settings());
  ASSERT_NE(walkthrough.find("game=Lighthouse-Keeper"), std::string::npos) << walkthrough;

  Event help{EventType::Press, art.find("helpbtn"), art.find("helpbtn"), {}};
  art.find("helpbtn")->dispatch(help);
  Event logo{EventType::Press, art.find("ZORB"), art.find("ZORB"), {}};
  art.find("ZORB")->dispatch(logo);
  EXPECT_EQ(art.browser.opened(),
            (std::vector<std::string>{walkthrough, art.settings().url("links.moreGames")}));
  EXPECT_EQ(art.settings().url("links.moreGames").find('?'), std::string::npos)
      << "the front page, with no category";
}

}  // namespace
}  // namespace latchkey::testing
