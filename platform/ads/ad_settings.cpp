/*
 * Reads the ad settings in two steps: first the required keys are checked together, then the
 * values are copied into an AdSettings. A bad file therefore throws before any result exists.
 */
#include "platform/ads/ad_settings.hpp"

#include "platform/settings/settings.hpp"

namespace latchkey {

AdSettings readAdSettings(const Settings& settings) {
  // The line translations are left out of this list because they are optional; they are read with
  // optionalTexts below.
  settings.require({{"ads.bannerUnit", SettingKind::Text},
                    {"ads.interstitialUnit", SettingKind::Text},
                    {"ads.portal.gameId", SettingKind::Text},
                    {"ads.portal.userId", SettingKind::Text},
                    {"ads.house.title", SettingKind::Text},
                    {"ads.house.line", SettingKind::Text},
                    {"ads.house.url", SettingKind::Url},
                    {"ads.house.readyDelayMs", SettingKind::Integer}});
  std::int64_t delay = settings.integer("ads.house.readyDelayMs");
  // Zero is allowed: the ad then becomes ready on a later turn without further delay.
  if (delay < 0)
    throw SettingsError(settings.file().string() +
                        ": key \"ads.house.readyDelayMs\": expected a delay of 0 or more, found " +
                        std::to_string(delay));
  AdSettings ads;
  ads.bannerUnitId = settings.text("ads.bannerUnit");
  ads.interstitialUnitId = settings.text("ads.interstitialUnit");
  ads.portalGameId = settings.text("ads.portal.gameId");
  ads.portalUserId = settings.text("ads.portal.userId");
  // The order must match the fields of HouseAdContent: title, line, url, translations.
  ads.house = {settings.text("ads.house.title"), settings.text("ads.house.line"),
               settings.url("ads.house.url"), settings.optionalTexts("ads.house.lineTranslations")};
  ads.interstitialReadyDelayMs = double(delay);
  return ads;
}

}  // namespace latchkey
