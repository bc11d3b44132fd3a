// Delivers portal SDK events on a later turn, within a scope its owner ends on destruction.
#pragma once

#include <string>
#include <utility>

#include "platform/ads/portal_ads.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey {

class PortalNotifier {
 public:
  PortalNotifier(Scheduler& scheduler, PortalAds::Listener listener)
      : scope_(scheduler), listener_(std::move(listener)) {}

  void later(std::string event) {
    scope_.scheduler().after(scope_, 0, [this, event = std::move(event)] {
      if (listener_) listener_(event);
    });
  }

 private:
  Scope scope_;
  PortalAds::Listener listener_;
};

}  // namespace latchkey
