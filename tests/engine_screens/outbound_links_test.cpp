/*
 * Checks which page each outbound control opens, and which settings keys the links make a game
 * provide. A single parameterised test loads the row's game, enters its screen, taps the control
 * and compares the list of opened pages. Rows differ by game because some controls lead elsewhere
 * in the third game. The last two tests cover the required keys, first for both configurations and
 * then against the first game's real settings file.
 */
#include "engine/hud/game_links.hpp"
#include "screens_game.hpp"

namespace latchkey::engine::testing {
namespace {

// The "&" in the game's name is written %26 here, since a bare one would start a new query
// parameter.
const std::string kPlayPage =
    "https://portal.example.com/play.php?games&id=901&game=Rooms-%26-Keys";
// The play page encoded once more, to travel as the value of one parameter. Its "&" becomes %26,
// and the "%" of an existing %26 becomes %25, which gives %2526.
const std::string kPlayPageAsValue =
    "https%3A%2F%2Fportal.example.com%2Fplay.php%3Fgames%26id%3D901%26game%3DRooms-%2526-Keys";
const std::string kWalkthrough =
    "https://portal.example.com/walkthrough.php?id=901&game=Rooms-%26-Keys";
const std::string kMoreGames = "https://portal.example.com/games.php?category=2";
const std::string kDeveloperPage = "https://store.example.com/developer/example";
const std::string kGoogle = "https://share.example.com/google?url=" + kPlayPageAsValue;
// The title is a value of its own, with spaces as %20, unlike the hyphenated name in the page
// address.
const std::string kFacebook =
    "https://share.example.com/sharer.php?u=" + kPlayPageAsValue + "&t=Rooms%20%26%20Keys";
const std::string kTwitter = "https://share.example.com/home?status=" + kPlayPageAsValue;

enum class Game { First, Third };

struct Link {
  std::string screen;   // the scene label the control is shown on
  std::string control;  // a path from gameMc, or "hud." and a child of the HUD
  Game game;
  std::string opens;
};

// The suffix tells apart rows that share a screen and a control, such as ZORB on "add" for both
// games.
void PrintTo(const Link& link, std::ostream* out) {
  *out << link.screen << " " << link.control << (link.game == Game::Third ? " (G3)" : "");
}

class OutboundLink : public ScreensTest, public ::testing::WithParamInterface<Link> {};

TEST_P(OutboundLink, OpensItsPage) {
  const Link& link = GetParam();
  load(link.game == Game::Third ? thirdGameConfig() : GameConfig{});
  // The "add" rows tap straight after load(), without entering a scene.
  if (link.screen != "add") game->goToScene(link.screen);
  const std::string hudPrefix = "hud.";
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. "hud.google_btn" becomes tapHud("google_btn"), while "anMc.linkbtn1" is tapped with its
  // whole path.
  if (link.control.rfind(hudPrefix, 0) == 0)
    tapHud(link.control.substr(hudPrefix.size()));
  else
    tap(link.control);
  // Compares the whole list, so a tap that opens a second page fails too.
  EXPECT_EQ(opened(), std::vector<std::string>{link.opens});
}

// ZORB on "add" opens the play page in the first game but the list of games in the third. Likewise
// helpbtn opens the help blog in one and the walkthrough in the other.
INSTANTIATE_TEST_SUITE_P(
    EveryButton, OutboundLink,
    ::testing::Values(
        Link{"add", "ZORB", Game::First, kPlayPage}, Link{"add", "ZORB", Game::Third, kMoreGames},
        Link{"start", "zorbbtn", Game::First, kMoreGames},
        Link{"start", "mcMoreGames", Game::First, kMoreGames},
        Link{"start", "google_btn", Game::First, kGoogle},
        Link{"start", "facebook_btn", Game::First, kFacebook},
        Link{"start", "twitter_btn", Game::First, kTwitter},
        Link{"start", "android", Game::First, kDeveloperPage},
        Link{"inst", "zorbbtn", Game::First, kMoreGames},
        Link{"inst", "google_btn", Game::First, kGoogle},
        Link{"inst", "facebook_btn", Game::First, kFacebook},
        Link{"inst", "twitter_btn", Game::First, kTwitter},
        Link{"inst", "android", Game::First, kDeveloperPage},
        Link{"game", "ZORB", Game::First, "https://store.example.com/apps/lantern"},
        Link{"game", "ZORB", Game::Third, kMoreGames},
        Link{"game", "helpbtn", Game::First, "https://help.example.com/rooms-and-keys"},
        Link{"game", "helpbtn", Game::Third, kWalkthrough},
        Link{"game", "hud.WalkThroughMc", Game::First, kWalkthrough},
        Link{"game", "hud.commentMc", Game::First,
             "https://blog.example.com/2014/rooms-and-keys.html"},
        Link{"game", "hud.zorbbtn", Game::First, kMoreGames},
        Link{"game", "hud.android", Game::First, kDeveloperPage},
        Link{"game", "hud.google_btn", Game::First, kGoogle},
        Link{"game", "hud.facebook_btn", Game::First, kFacebook},
        Link{"game", "hud.twitter_btn", Game::First, kTwitter},
        Link{"game", "Fbmc.Fb_like", Game::First, "https://social.example.com/example"},
        Link{"cong", "congUI.fgameCong.android", Game::First, kDeveloperPage},
        Link{"cong", "anMc.linkbtn1", Game::First, "https://store.example.com/apps/one"},
        Link{"cong", "anMc.linkbtn2", Game::First, "https://store.example.com/apps/two"},
        Link{"cong", "anMc.linkbtn3", Game::Third, "https://store.example.com/apps/three"}));

TEST(GameSettingsKeys, AGameWithoutSiblingAppOrHelpBlogNeedsNeither) {
  auto keys = [](const GameConfig& config) {
    std::vector<std::string> names;
    for (const SettingRequirement& r : game_setting::requirements(config)) names.push_back(r.key);
    return names;
  };
  std::vector<std::string> first = keys(GameConfig{});
  std::vector<std::string> third = keys(thirdGameConfig());
  // Each key must be required by the first game and absent from the third's list. Checking both
  // sides shows that the requirement depends on the configuration.
  for (const char* key : {"links.siblingApp", "links.helpBlog"}) {
    EXPECT_NE(std::find(first.begin(), first.end(), key), first.end()) << key;
    EXPECT_EQ(std::find(third.begin(), third.end(), key), third.end()) << key;
  }
}

TEST(GameSettingsKeys, TheFirstGamesSettingsHoldEveryKeyItsScreensRead) {
  // Reads the real file from the source tree, so the build has to define LATCHKEY_SOURCE_DIR. A
  // key newly required for the default configuration must be added to that file as well.
  Settings settings = Settings::load(std::string(LATCHKEY_SOURCE_DIR) + "/games/g1/settings.json");
  EXPECT_NO_THROW(settings.require(game_setting::requirements(GameConfig{})));
}

}  // namespace
}  // namespace latchkey::engine::testing
