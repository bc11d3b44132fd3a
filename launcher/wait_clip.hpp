// The wait clip (Symbol226copy2_27, the root's waitMc): a spinner that the play clock plays
// from frame 2 every 360 counted seconds. It offers the preloaded interstitial on frame 42,
// raises the pause panel on frame 49 and goes back to rest on frame 1 at frame 50.
#pragma once

#include "platform/stage/clip.hpp"

namespace latchkey::launcher {

class LauncherAds;
class PausePanel;

void bindWaitClip(Clip& waitMc, LauncherAds& ads, PausePanel& pausePanel);

}  // namespace latchkey::launcher
