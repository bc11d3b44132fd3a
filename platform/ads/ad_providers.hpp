// Choosing the ad providers: house ads normally, none at all with --no-ads.
#pragma once

#include <memory>

#include "platform/ads/ad_settings.hpp"
#include "platform/ads/mobile_ads.hpp"
#include "platform/ads/portal_ads.hpp"
#include "platform/stage/clip.hpp"

namespace latchkey {

class Browser;
class HouseAdArt;
class Scheduler;

struct AdContext {
  Scheduler& scheduler;
  Browser& browser;
  std::shared_ptr<const HouseAdArt> art;  // may be null when ads are off
  AdSettings settings;
};

std::unique_ptr<MobileAds> makeMobileAds(bool adsEnabled, const AdContext& context,
                                         Clip::Ptr parent);
std::unique_ptr<PortalAds> makePortalAds(bool adsEnabled, const AdContext& context,
                                         Clip::Ptr moduleRoot, PortalAds::Listener listener);

}  // namespace latchkey
