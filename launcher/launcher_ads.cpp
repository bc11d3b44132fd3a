#include "launcher/launcher_ads.hpp"

namespace latchkey::launcher {

LauncherAds::LauncherAds(std::unique_ptr<MobileAds> service) : service_(std::move(service)) {}

void LauncherAds::AdMobExample1() {
  if (!service_->supported()) return;
  admobVar = true;
  service_->init();
}

void LauncherAds::mainpageadscallfun() {
  if (!admobVar) return;
  // A fresh banner each time, as a real ad SDK would refresh it.
  service_->removeBanner();
  service_->createBanner();
  service_->showBanner();
}

void LauncherAds::preloadInterstitialAd() {
  service_->loadInterstitial();
}

void LauncherAds::showPendingInterstitial() {
  if (service_->interstitialReady()) service_->showInterstitial();
}

}  // namespace latchkey::launcher
