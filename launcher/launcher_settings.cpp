/*
 * Requires both links to be present as URLs before reading them, then adds the ad settings, which
 * have their own reader.
 */
#include "launcher/launcher_settings.hpp"

#include "platform/settings/settings.hpp"

namespace latchkey::launcher {

LauncherSettings readLauncherSettings(const std::filesystem::path& file) {
  Settings settings = Settings::load(file);
  settings.require(
      {{"links.website", SettingKind::Url}, {"links.developerPage", SettingKind::Url}});
  return {settings.url("links.website"), settings.url("links.developerPage"),
          readAdSettings(settings)};
}

}  // namespace latchkey::launcher
