// The ad service of the phone builds: a banner at the top of the stage and full-screen
// interstitials. The app talks only to this interface, so a phone build can put a real ad
// SDK behind it. Like such an SDK, a provider answers each call at once with whether it was
// accepted, and reports what happens afterwards through the listener, on a later turn of the
// event loop, never from inside the call.
#pragma once

#include <functional>
#include <utility>

namespace latchkey {

enum class AdStatus {
  Done,
  NotSupported,    // this provider has no ads
  NotInitialised,  // init() has not been called
  NotReady,        // no banner created, or no interstitial loaded yet
};

enum class InterstitialEvent { Ready, Shown, Closed };

class MobileAds {
 public:
  using Listener = std::function<void(InterstitialEvent)>;

  virtual ~MobileAds() = default;

  virtual bool supported() const = 0;
  virtual AdStatus init() = 0;

  // The banner is made hidden; show and hide keep it, remove drops it.
  virtual AdStatus createBanner() = 0;
  virtual AdStatus showBanner() = 0;
  virtual AdStatus hideBanner() = 0;
  virtual AdStatus removeBanner() = 0;

  // Loading finishes later with InterstitialEvent::Ready; each loaded ad is shown once.
  virtual AdStatus loadInterstitial() = 0;
  virtual bool interstitialReady() const = 0;
  virtual AdStatus showInterstitial() = 0;

  void setListener(Listener listener) { listener_ = std::move(listener); }

 protected:
  void notify(InterstitialEvent event) const {
    if (listener_) listener_(event);
  }

 private:
  Listener listener_;
};

}  // namespace latchkey
