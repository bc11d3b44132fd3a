// The ad SDK of web game portals: made with the portal's game and user identifiers and the
// module's root clip, it reports by event name ("SDK_READY", "SDK_ERROR", "BANNER_SHOWN",
// "BANNER_FAILED") through one callback, always on a later turn of the event loop.
#pragma once

#include <functional>
#include <string>

namespace latchkey {

namespace portal_event {
inline constexpr const char* kSdkReady = "SDK_READY";
inline constexpr const char* kSdkError = "SDK_ERROR";
inline constexpr const char* kBannerShown = "BANNER_SHOWN";
inline constexpr const char* kBannerFailed = "BANNER_FAILED";
}  // namespace portal_event

class PortalAds {
 public:
  using Listener = std::function<void(const std::string& event)>;

  virtual ~PortalAds() = default;
  // Asks for the banner; the answer comes as BANNER_SHOWN or BANNER_FAILED.
  virtual void showBanner() = 0;
};

}  // namespace latchkey
