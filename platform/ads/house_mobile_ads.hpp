// The mobile ad service that shows house ads for the maker's own games, drawn on the
// display tree over the given parent clip. Touching an ad opens the advertised game's
// address in the browser; the interstitial's "X" closes it.
#pragma once

#include <memory>

#include "platform/ads/ad_settings.hpp"
#include "platform/ads/mobile_ads.hpp"
#include "platform/stage/clip.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey {

class Browser;
class HouseAdArt;

class HouseMobileAds : public MobileAds {
 public:
  // The parent is where the overlays go: the stage root or a layer above the game.
  HouseMobileAds(Scheduler& scheduler, Clip::Ptr parent, Browser& browser,
                 std::shared_ptr<const HouseAdArt> art, AdSettings settings);
  ~HouseMobileAds() override;

  bool supported() const override { return true; }
  AdStatus init() override;
  AdStatus createBanner() override;
  AdStatus showBanner() override;
  AdStatus hideBanner() override;
  AdStatus removeBanner() override;
  AdStatus loadInterstitial() override;
  bool interstitialReady() const override { return ready_; }
  AdStatus showInterstitial() override;

 private:
  void closeInterstitial();
  void openAdvertisedGame();
  void notifyLater(InterstitialEvent event);

  Scope scope_;
  Clip::Ptr parent_;
  Browser& browser_;
  std::shared_ptr<const HouseAdArt> art_;
  AdSettings settings_;
  bool initialised_ = false;
  Clip::Ptr banner_;
  bool loading_ = false;
  bool ready_ = false;
  Clip::Ptr interstitial_;
};

}  // namespace latchkey
