/*
 * Packs the ads switch and what the service needs into a maker that the launcher calls later.
 * Scheduler and browser are held by reference and must outlive the maker.
 */
#include "launcher/mobile_ads_choice.hpp"

#include "platform/ads/ad_providers.hpp"
#include "platform/ads/house_ad_art.hpp"

namespace latchkey::launcher {

MobileAdsMaker chooseMobileAds(bool adsEnabled, Scheduler& scheduler, Browser& browser,
                               std::filesystem::path assetsDir) {
  return [adsEnabled, &scheduler, &browser, assetsDir = std::move(assetsDir)](
             const AdSettings& settings, Clip::Ptr adParent) {
    std::shared_ptr<const HouseAdArt> art;
    // With ads off the art stays null and its file is not read.
    if (adsEnabled) art = std::make_shared<const HouseAdArt>(HouseAdArt::libraryIn(assetsDir));
    return makeMobileAds(adsEnabled, AdContext{scheduler, browser, art, settings},
                         std::move(adParent));
  };
}

}  // namespace latchkey::launcher
