/*
 * Turns the one ads switch into a provider for phones or for portals, so callers work with the
 * interfaces alone.
 */
#include "platform/ads/ad_providers.hpp"

#include "platform/ads/absent_mobile_ads.hpp"
#include "platform/ads/absent_portal_ads.hpp"
#include "platform/ads/house_mobile_ads.hpp"
#include "platform/ads/house_portal_ads.hpp"

namespace latchkey {

std::unique_ptr<MobileAds> makeMobileAds(bool adsEnabled, const AdContext& context,
                                         Clip::Ptr parent) {
  // Decided before the art is touched, so a null context.art is fine here; with ads on, the house
  // service throws on it.
  if (!adsEnabled) return std::make_unique<AbsentMobileAds>();
  return std::make_unique<HouseMobileAds>(context.scheduler, std::move(parent), context.browser,
                                          context.art, context.settings);
}

std::unique_ptr<PortalAds> makePortalAds(bool adsEnabled, const AdContext& context,
                                         Clip::Ptr moduleRoot, PortalAds::Listener listener) {
  // The listener is still needed without ads, since this provider reports its failures through it.
  if (!adsEnabled) return std::make_unique<AbsentPortalAds>(context.scheduler, std::move(listener));
  return std::make_unique<HousePortalAds>(
      context.scheduler,
      PortalIdentity{context.settings.portalGameId, context.settings.portalUserId},
      std::move(moduleRoot), std::move(listener), context.browser, context.art,
      context.settings.house);
}

}  // namespace latchkey
