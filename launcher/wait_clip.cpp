/*
 * Ties the wait clip's frames to the ads and the pause panel, all held by reference, so they must
 * outlive these frame actions.
 */
#include "launcher/wait_clip.hpp"

#include "launcher/launcher_ads.hpp"
#include "launcher/pause_panel.hpp"

namespace latchkey::launcher {

void bindWaitClip(Clip& waitMc, LauncherAds& ads, PausePanel& pausePanel) {
  waitMc.setFrameAction(1, [&waitMc] { waitMc.stop(); });
  waitMc.setFrameAction(42, [&ads] { ads.showPendingInterstitial(); });
  waitMc.setFrameAction(49, [&pausePanel] { pausePanel.raise(); });
  waitMc.setFrameAction(50, [&waitMc] { waitMc.gotoAndStop(1); });
}

}  // namespace latchkey::launcher
