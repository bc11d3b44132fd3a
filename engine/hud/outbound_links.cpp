// The buttons that open the maker's and the share pages in the browser.
#include "engine/core/game_container.hpp"
#include "engine/hud/game_links.hpp"
#include "platform/settings/settings.hpp"
#include "platform/web/browser.hpp"
#include "platform/web/url.hpp"

namespace latchkey::engine {
namespace {

namespace key = game_setting;

void openSetting(GameContainer& game, const char* settingKey) {
  game.services().browser.open(game.services().settings.url(settingKey));
}

// Read when a link needs them rather than at load: a game's settings are checked by its
// loader, and the engine's own pieces must load without them.
void readGameAddresses(GameContainer& game) {
  const Settings& settings = game.services().settings;
  game.Game_Name = settings.text(key::kTitle);
  game.Game_url = key::playPageUrl(settings);
  game.WalkThrough_url = key::walkthroughUrl(settings);
}

void share(GameContainer& game, const char* settingKey, QueryParameters query) {
  game.services().browser.open(buildUrl(game.services().settings.url(settingKey), query));
}

}  // namespace

void GameContainer::moregameclickfun(Event&) {
  openSetting(*this, key::kMoreGames);
}

void GameContainer::moregameclickfun1(Event&) {
  openSetting(*this, key::kSiblingApp);
}

void GameContainer::moregameclickfun2(Event&) {
  readGameAddresses(*this);
  services().browser.open(Game_url);
}

void GameContainer::androidfun(Event&) {
  openSetting(*this, key::kDeveloperPage);
}

void GameContainer::helpfun(Event&) {
  openSetting(*this, key::kHelpBlog);
}

void GameContainer::WalkThroughfun(Event&) {
  readGameAddresses(*this);
  services().browser.open(WalkThrough_url);
}

void GameContainer::commentfun(Event&) {
  openSetting(*this, key::kComments);
}

void GameContainer::google_btnclickfun(Event&) {
  readGameAddresses(*this);
  share(*this, key::kGoogleShare, {{"url", Game_url}});
}

void GameContainer::facebook_btnclickfun(Event&) {
  readGameAddresses(*this);
  share(*this, key::kFacebookShare, {{"u", Game_url}, {"t", Game_Name}});
}

void GameContainer::twitter_btnclickfun(Event&) {
  readGameAddresses(*this);
  share(*this, key::kTwitterHome, {{"status", Game_url}});
}

}  // namespace latchkey::engine
