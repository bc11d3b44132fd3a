// Which mobile ad service the launcher gets: the house ads over the launcher's root
// normally, none at all when the player asked for no ads. The launcher makes the service
// once its root exists, since that is where house ads are drawn.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/ads/ad_settings.hpp"
#include "platform/ads/mobile_ads.hpp"
#include "platform/stage/clip.hpp"

namespace latchkey {
class Browser;
class Scheduler;
}  // namespace latchkey

namespace latchkey::launcher {

using MobileAdsMaker =
    std::function<std::unique_ptr<MobileAds>(const AdSettings& settings, Clip::Ptr adParent)>;

// With ads on, reads the house ads' art from assetsDir when the service is made (throws
// ArtError when it is bad).
MobileAdsMaker chooseMobileAds(bool adsEnabled, Scheduler& scheduler, Browser& browser,
                               std::filesystem::path assetsDir);

}  // namespace latchkey::launcher
