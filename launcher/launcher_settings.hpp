// The launcher's settings file: where its two link clips lead and what its ads advertise.
// Read and checked once at start, so a bad file stops the app before anything is shown.
#pragma once

#include <filesystem>
#include <string>

#include "platform/ads/ad_settings.hpp"

namespace latchkey::launcher {

struct LauncherSettings {
  std::string website;        // the maker's own site
  std::string developerPage;  // the maker's page in the app store
  AdSettings ads;
};

// Throws SettingsError naming the file and the first bad key.
LauncherSettings readLauncherSettings(const std::filesystem::path& file);

}  // namespace latchkey::launcher
