// The portal ad SDK when there are no ads: it reports SDK_ERROR once it is made and
// BANNER_FAILED for every banner asked for, as a portal SDK does when it is blocked.
#pragma once

#include "platform/ads/portal_ads.hpp"
#include "platform/ads/portal_notifier.hpp"

namespace latchkey {

class AbsentPortalAds : public PortalAds {
 public:
  AbsentPortalAds(Scheduler& scheduler, Listener listener)
      : notifier_(scheduler, std::move(listener)) {
    notifier_.later(portal_event::kSdkError);
  }
  void showBanner() override { notifier_.later(portal_event::kBannerFailed); }

 private:
  PortalNotifier notifier_;
};

}  // namespace latchkey
