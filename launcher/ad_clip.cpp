/*
 * Lets the ad clip's own playback time the preload, the offer and the pause panel through four
 * frame actions.
 */
#include "launcher/ad_clip.hpp"

#include "launcher/launcher_ads.hpp"
#include "launcher/pause_panel.hpp"

namespace latchkey::launcher {

void bindAdClip(Clip& adClip, Clip& home, std::function<bool()> adAllowed, LauncherAds& ads,
                PausePanel& pausePanel) {
  adClip.setFrameAction(2, [&ads, &home] {
    ads.preloadInterstitialAd();
    home.gotoAndStop(2);
  });
  adClip.setFrameAction(131, [&ads, adAllowed = std::move(adAllowed)] {
    if (adAllowed()) ads.showPendingInterstitial();
  });
  adClip.setFrameAction(142, [&pausePanel] { pausePanel.raise(); });
  // Parks on frame 1, so the sequence runs once per showing instead of looping.
  adClip.setFrameAction(152, [&adClip] { adClip.gotoAndStop(1); });
}

}  // namespace latchkey::launcher
