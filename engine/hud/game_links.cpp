/*
 * Lists the settings a game's outside links need and builds the two addresses that are more than a
 * stored link. The play page and the walkthrough page get the same query, made of the game's
 * number and its hyphenated title, so both depend on those two settings being present.
 */
#include "engine/hud/game_links.hpp"

#include <sstream>

#include "platform/web/url.hpp"

namespace latchkey::engine::game_setting {
namespace {

QueryParameters gameQuery(const Settings& settings) {
  return {{"id", std::to_string(settings.integer(kGameNumber))},
          {"game", hyphenated(settings.text(kTitle))}};
}

}  // namespace

std::string completionApp(int number) {
  return "links.completionApp" + std::to_string(number);
}

std::vector<SettingRequirement> requirements(const GameConfig& config) {
  std::vector<SettingRequirement> keys{
      {kTitle, SettingKind::Text},      {kGameNumber, SettingKind::Integer},
      {kPlayPage, SettingKind::Url},    {kWalkthroughPage, SettingKind::Url},
      {kMoreGames, SettingKind::Url},   {kDeveloperPage, SettingKind::Url},
      {kComments, SettingKind::Url},    {kFacebookPage, SettingKind::Url},
      {kGoogleShare, SettingKind::Url}, {kFacebookShare, SettingKind::Url},
      {kTwitterHome, SettingKind::Url},
  };
  // A link that depends on the configuration is demanded only when a button would open it, so a
  // game without that button may leave the key out.
  if (config.hudLogoOpensSiblingApp) keys.push_back({kSiblingApp, SettingKind::Url});
  if (!config.helpOpensWalkthrough) keys.push_back({kHelpBlog, SettingKind::Url});
  for (int number = 1; number <= 3; ++number)
    keys.push_back({completionApp(number), SettingKind::Url});
  return keys;
}

std::string hyphenated(std::string_view title) {
  // Reading word by word drops outer and repeated white space: "  Red   Door " gives "Red-Door",
  // and a blank title gives an empty string.
  std::istringstream words{std::string(title)};
  std::string word;
  std::string joined;
  while (words >> word) joined += (joined.empty() ? "" : "-") + word;
  return joined;
}

std::string playPageUrl(const Settings& settings) {
  // "games" is a key without a value, which the query builder cannot write.
  std::string page = settings.url(kPlayPage);
  // A page that already has a query takes "&games", since a second "?" would not start a new one.
  page += page.find('?') == std::string::npos ? "?games" : "&games";
  return buildUrl(page, gameQuery(settings));
}

std::string walkthroughUrl(const Settings& settings) {
  return buildUrl(settings.url(kWalkthroughPage), gameQuery(settings));
}

}  // namespace latchkey::engine::game_setting
