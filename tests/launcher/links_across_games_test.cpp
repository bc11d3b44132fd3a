// The outside addresses that tie the launcher and the three games together, read from the
// settings files that ship: a skip page leads to another game, and one maker has one page.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/hud/game_links.hpp"
#include "platform/settings/settings.hpp"

namespace latchkey::testing {
namespace {

namespace key = engine::game_setting;

Settings settingsOf(const std::string& folder) {
  return Settings::load(std::filesystem::path(LATCHKEY_SOURCE_DIR) / folder / "settings.json");
}

TEST(LinksAcrossGames, EachSkipOpensADifferentOtherGameAndTheStudysJigsawOpensTheCellar) {
  std::set<std::string> skipPages;
  for (const char* game : {"games/g1", "games/g2", "games/g3"}) {
    Settings settings = settingsOf(game);
    for (const char* skip : {"links.skip61", "links.skip62"}) {
      std::string page = settings.url(skip);
      EXPECT_NE(page, key::playPageUrl(settings)) << game << " " << skip << " opens itself";
      EXPECT_TRUE(skipPages.insert(page).second) << game << " " << skip << " repeats " << page;
    }
  }
  EXPECT_EQ(settingsOf("games/g1").url("links.skip62"), key::playPageUrl(settingsOf("games/g2")));
}

TEST(LinksAcrossGames, TheMakersPagesAreTheSameWhereverTheyAreOpened) {
  Settings g1 = settingsOf("games/g1");
  for (const char* other : {"games/g2", "games/g3", "launcher"})
    EXPECT_EQ(settingsOf(other).url(key::kDeveloperPage), g1.url(key::kDeveloperPage)) << other;
  Settings g2 = settingsOf("games/g2");
  EXPECT_EQ(g2.url(key::kSiblingApp), g1.url(key::kSiblingApp));
  EXPECT_EQ(g2.url(key::kHelpBlog), g1.url(key::kHelpBlog));
}

}  // namespace
}  // namespace latchkey::testing
