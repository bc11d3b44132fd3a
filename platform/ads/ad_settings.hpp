// The identifiers and texts the ad services work with: ad unit ids for a phone SDK, the
// game and user ids a web game portal wants, and what the house ads advertise. They differ
// between releases, so they come from the settings file rather than from code.
#pragma once

#include <map>
#include <string>

namespace latchkey {

class Settings;

// What a house ad advertises: one of the maker's own games.
struct HouseAdContent {
  std::string title;
  std::string line;  // the short line under the title
  std::string url;   // where touching the ad leads
  // The line in the other display languages, by language name; the ad shows the one of the
  // language it is shown in, else line.
  std::map<std::string, std::string, std::less<>> lineByLanguage = {};
};

struct AdSettings {
  std::string bannerUnitId;
  std::string interstitialUnitId;
  std::string portalGameId;
  std::string portalUserId;
  HouseAdContent house;
  double interstitialReadyDelayMs = 1500;  // how long a house interstitial takes to "load"
};

// Reads the "ads" object of a settings file; throws SettingsError naming the bad key.
AdSettings readAdSettings(const Settings& settings);

}  // namespace latchkey
