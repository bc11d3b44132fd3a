/*
 * Plays the part of a phone ad SDK with clips drawn over a parent. Calls other than init() are
 * refused until init() has run. The banner is one clip that is kept while hidden, and being in the
 * parent is what makes it shown. An interstitial goes from loading to ready to on screen, and
 * closing it drops the clip. Events go out through the scheduler within this object's scope, so
 * the listener is not called from inside a request.
 */
#include "platform/ads/house_mobile_ads.hpp"

#include <stdexcept>

#include "platform/ads/banner_slot.hpp"
#include "platform/ads/house_ad_art.hpp"
#include "platform/web/browser.hpp"

namespace latchkey {

HouseMobileAds::HouseMobileAds(Scheduler& scheduler, Clip::Ptr parent, Browser& browser,
                               std::shared_ptr<const HouseAdArt> art, AdSettings settings)
    : scope_(scheduler),
      parent_(std::move(parent)),
      browser_(browser),
      art_(std::move(art)),
      settings_(std::move(settings)) {
  // Tests the members, because the parameters have been moved from by now.
  if (!parent_ || !art_) throw std::invalid_argument("house ads need a parent clip and their art");
}

// The parent shares ownership of the clips on show, and their touch handlers capture this, so they
// must leave the tree before this object goes.
HouseMobileAds::~HouseMobileAds() {
  if (banner_) parent_->removeChild(banner_.get());
  if (interstitial_) parent_->removeChild(interstitial_.get());
}

AdStatus HouseMobileAds::init() {
  initialised_ = true;
  return AdStatus::Done;
}

AdStatus HouseMobileAds::createBanner() {
  if (!initialised_) return AdStatus::NotInitialised;
  // A second call keeps the banner there is, shown or hidden.
  if (banner_) return AdStatus::Done;
  banner_ = art_->banner(settings_.house);
  banner_->setPosition(kBannerSlot.x, kBannerSlot.y);
  banner_->on(EventType::Touch, HandlerKey::named(this, "open"),
              [this](Event&) { openAdvertisedGame(); });
  return AdStatus::Done;
}

AdStatus HouseMobileAds::showBanner() {
  if (!initialised_) return AdStatus::NotInitialised;
  if (!banner_) return AdStatus::NotReady;
  // Added only when absent, so showing it twice does not add it twice.
  if (banner_->parent() != parent_.get()) parent_->addChild(banner_);
  // An interstitial on screen stays above the banner.
  if (interstitial_) parent_->bringToFront(interstitial_.get());
  return AdStatus::Done;
}

AdStatus HouseMobileAds::hideBanner() {
  if (!initialised_) return AdStatus::NotInitialised;
  if (!banner_) return AdStatus::NotReady;
  parent_->removeChild(banner_.get());
  return AdStatus::Done;
}

AdStatus HouseMobileAds::removeBanner() {
  if (!initialised_) return AdStatus::NotInitialised;
  if (!banner_) return AdStatus::NotReady;
  parent_->removeChild(banner_.get());
  banner_.reset();
  return AdStatus::Done;
}

AdStatus HouseMobileAds::loadInterstitial() {
  if (!initialised_) return AdStatus::NotInitialised;
  // A load under way or an unused ad counts as success, and no second timer or Ready event
  // follows. While an ad is on screen both flags are false, so the next one can already load.
  if (loading_ || ready_) return AdStatus::Done;
  loading_ = true;
  scope_.scheduler().after(scope_, settings_.interstitialReadyDelayMs, [this] {
    loading_ = false;
    ready_ = true;
    // Notifies directly, since the timer already runs on a later turn.
    notify(InterstitialEvent::Ready);
  });
  return AdStatus::Done;
}

AdStatus HouseMobileAds::showInterstitial() {
  if (!initialised_) return AdStatus::NotInitialised;
  // A loaded ad also has to wait while another is on screen; it stays ready for a later call.
  if (!ready_ || interstitial_) return AdStatus::NotReady;
  // Spends the loaded ad: the next show needs a new load.
  ready_ = false;
  interstitial_ = art_->interstitial(settings_.house);
  interstitial_->child("card")->on(EventType::Touch, HandlerKey::named(this, "open"),
                                   [this](Event&) { openAdvertisedGame(); });
  interstitial_->child("btnClose")
      ->on(EventType::Touch, HandlerKey::named(this, "close"), [this](Event& e) {
        // Keeps the closing touch from going on to handlers on the clips around the button.
        e.propagationStopped = true;
        closeInterstitial();
      });
  parent_->addChild(interstitial_);
  notifyLater(InterstitialEvent::Shown);
  return AdStatus::Done;
}

void HouseMobileAds::closeInterstitial() {
  // A repeated close sends no second Closed event.
  if (!interstitial_) return;
  parent_->removeChild(interstitial_.get());
  interstitial_.reset();
  notifyLater(InterstitialEvent::Closed);
}

void HouseMobileAds::openAdvertisedGame() {
  browser_.open(settings_.house.url);
}

void HouseMobileAds::notifyLater(InterstitialEvent event) {
  // A delay of 0 still means a later turn, after the caller has its answer.
  scope_.scheduler().after(scope_, 0, [this, event] { notify(event); });
}

}  // namespace latchkey
