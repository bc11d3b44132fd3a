// The mobile ad service when there are no ads (a desktop build, or --no-ads): every call
// says it is not supported and nothing is ever shown or reported.
#pragma once

#include "platform/ads/mobile_ads.hpp"

namespace latchkey {

class AbsentMobileAds : public MobileAds {
 public:
  bool supported() const override { return false; }
  AdStatus init() override { return AdStatus::NotSupported; }
  AdStatus createBanner() override { return AdStatus::NotSupported; }
  AdStatus showBanner() override { return AdStatus::NotSupported; }
  AdStatus hideBanner() override { return AdStatus::NotSupported; }
  AdStatus removeBanner() override { return AdStatus::NotSupported; }
  AdStatus loadInterstitial() override { return AdStatus::NotSupported; }
  bool interstitialReady() const override { return false; }
  AdStatus showInterstitial() override { return AdStatus::NotSupported; }
};

}  // namespace latchkey
