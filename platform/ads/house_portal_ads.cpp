/*
 * Acts as a portal ad SDK with a house banner on the module's root. It announces itself ready once
 * constructed, then answers each request for the banner with an event. The banner is made on the
 * first request and stays until this object is destroyed.
 */
#include "platform/ads/house_portal_ads.hpp"

#include <stdexcept>

#include "platform/ads/banner_slot.hpp"
#include "platform/ads/house_ad_art.hpp"
#include "platform/web/browser.hpp"

namespace latchkey {

HousePortalAds::HousePortalAds(Scheduler& scheduler, PortalIdentity identity, Clip::Ptr moduleRoot,
                               Listener listener, Browser& browser,
                               std::shared_ptr<const HouseAdArt> art, HouseAdContent content)
    : identity_(std::move(identity)),
      moduleRoot_(std::move(moduleRoot)),
      browser_(browser),
      art_(std::move(art)),
      content_(std::move(content)),
      notifier_(scheduler, std::move(listener)) {
  // Checks the stored copy, as the parameter has been moved from.
  if (identity_.gameId.empty() || identity_.userId.empty())
    throw std::invalid_argument("portal ads need a game id and a user id");
  if (!moduleRoot_ || !art_) throw std::invalid_argument("portal ads need a module root and art");
  // Sent on a later turn, so the owner can finish storing this object before its listener hears of
  // it.
  notifier_.later(portal_event::kSdkReady);
}

HousePortalAds::~HousePortalAds() {
  // The banner's handler captures this, so the module's root must not keep the clip.
  if (banner_) moduleRoot_->removeChild(banner_.get());
}

void HousePortalAds::showBanner() {
  if (!banner_) {
    banner_ = art_->banner(content_);
    banner_->setPosition(kBannerSlot.x, kBannerSlot.y);
    banner_->on(EventType::Touch, HandlerKey::named(this, "open"),
                [this](Event&) { browser_.open(content_.url); });
  }
  // Asked again, the banner comes back on top of whatever the module added since.
  moduleRoot_->addChild(banner_);
  // Sent for every request, also when the banner was already showing.
  notifier_.later(portal_event::kBannerShown);
}

}  // namespace latchkey
