// The portal ad SDK showing the house banner strip at the top of the module's root.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/ad_settings.hpp"
#include "platform/ads/portal_ads.hpp"
#include "platform/ads/portal_notifier.hpp"
#include "platform/stage/clip.hpp"

namespace latchkey {

class Browser;
class HouseAdArt;

struct PortalIdentity {
  std::string gameId;
  std::string userId;
};

class HousePortalAds : public PortalAds {
 public:
  // Throws std::invalid_argument for an empty game or user id, as the portal would refuse it.
  HousePortalAds(Scheduler& scheduler, PortalIdentity identity, Clip::Ptr moduleRoot,
                 Listener listener, Browser& browser, std::shared_ptr<const HouseAdArt> art,
                 HouseAdContent content);
  ~HousePortalAds() override;

  const PortalIdentity& identity() const { return identity_; }
  void showBanner() override;

 private:
  PortalIdentity identity_;
  Clip::Ptr moduleRoot_;
  Browser& browser_;
  std::shared_ptr<const HouseAdArt> art_;
  HouseAdContent content_;
  Clip::Ptr banner_;
  PortalNotifier notifier_;
};

}  // namespace latchkey
