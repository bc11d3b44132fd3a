// The launcher's calls to the mobile ad service: the banner over the menu and the
// interstitials that the play clock, the ad clip and the pause panel pace. Every refusal of
// the service is silent; an unsupported service leaves admobVar false, so no banner is
// ever asked for.
#pragma once

#include <memory>

#include "platform/ads/mobile_ads.hpp"

namespace latchkey::launcher {

class LauncherAds {
 public:
  explicit LauncherAds(std::unique_ptr<MobileAds> service);

  void AdMobExample1();
  void mainpageadscallfun();
  void preloadInterstitialAd();
  void showPendingInterstitial();

 private:
  std::unique_ptr<MobileAds> service_;
  bool admobVar = false;
};

}  // namespace latchkey::launcher
