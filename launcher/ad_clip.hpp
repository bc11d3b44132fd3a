// The ad clip (Symbol1copy3_24): placed on the menu's game-shown frames, it plays by
// itself from the moment a game is shown. On frame 2 it preloads an interstitial and puts
// the home button in its second state; on frame 131 it offers the interstitial when the
// menu allows it; on frame 142 it raises the pause panel; on frame 152 it comes to rest.
#pragma once

#include <functional>

#include "platform/stage/clip.hpp"

namespace latchkey::launcher {

class LauncherAds;
class PausePanel;

// adAllowed is read when the offer comes due: the menu's ad_val.
void bindAdClip(Clip& adClip, Clip& home, std::function<bool()> adAllowed, LauncherAds& ads,
                PausePanel& pausePanel);

}  // namespace latchkey::launcher
