// A mobile ad service that only notes which calls the launcher made, in order, and is as
// supported and as ready as the test says.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ads/mobile_ads.hpp"

namespace latchkey::testing {

class SpyMobileAds : public MobileAds {
 public:
  bool isSupported = true;
  bool ready = false;
  std::vector<std::string> calls;

  long count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

  bool supported() const override { return isSupported; }
  AdStatus init() override { return note("init"); }
  AdStatus createBanner() override { return note("createBanner"); }
  AdStatus showBanner() override { return note("showBanner"); }
  AdStatus hideBanner() override { return note("hideBanner"); }
  AdStatus removeBanner() override { return note("removeBanner"); }
  AdStatus loadInterstitial() override { return note("loadInterstitial"); }
  bool interstitialReady() const override { return ready; }
  AdStatus showInterstitial() override {
    ready = false;
    return note("showInterstitial");
  }

 private:
  AdStatus note(std::string call) {
    calls.push_back(std::move(call));
    return isSupported ? AdStatus::Done : AdStatus::NotSupported;
  }
};

}  // namespace latchkey::testing
