// The outside pages of a game. Every address, number and title comes from the game's
// settings file (docs/game-settings.md), so that a release changes them without code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_config.hpp"
#include "platform/settings/settings.hpp"

namespace latchkey::engine::game_setting {

inline constexpr const char* kTitle = "title";
inline constexpr const char* kGameNumber = "gameNumber";
inline constexpr const char* kPlayPage = "links.playPage";
inline constexpr const char* kWalkthroughPage = "links.walkthroughPage";
inline constexpr const char* kMoreGames = "links.moreGames";
inline constexpr const char* kSiblingApp = "links.siblingApp";
inline constexpr const char* kDeveloperPage = "links.developerPage";
inline constexpr const char* kHelpBlog = "links.helpBlog";
inline constexpr const char* kComments = "links.comments";
inline constexpr const char* kFacebookPage = "links.facebookPage";
inline constexpr const char* kGoogleShare = "links.googleShare";
inline constexpr const char* kFacebookShare = "links.facebookShare";
inline constexpr const char* kTwitterHome = "links.twitterHome";
// "links.completionApp1".."links.completionApp3".
std::string completionApp(int number);

// The keys the screens of a game with this configuration read; a game's loader requires
// them right after loading its settings, so a bad file fails at start.
std::vector<SettingRequirement> requirements(const GameConfig& config);

// The title as the portal writes it in addresses: its words joined by "-".
std::string hyphenated(std::string_view title);
// The game's play page on the portal ("play.php?games&id=...&game=...").
std::string playPageUrl(const Settings& settings);
// The game's walkthrough page ("walkthrough.php?id=...&game=...").
std::string walkthroughUrl(const Settings& settings);

}  // namespace latchkey::engine::game_setting
