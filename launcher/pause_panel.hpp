// The pause panel (Symbol1copy10_30, the root's pauseMclip): frame 1 is running and shows
// nothing, frame 2 covers the stage with a "Paused" card. Going to the background, the
// wait clip and the ad clip raise it; only its back button lowers it.
#pragma once

#include <functional>

#include "platform/stage/clip.hpp"

namespace latchkey::launcher {

class LauncherAds;

class PausePanel {
 public:
  // onResume runs after the panel is lowered, for the open game to take up its music.
  PausePanel(Clip& pauseMclip, LauncherAds& ads, std::function<void()> onResume);

  bool paused() const { return pauseMclip.currentFrame() != 1; }
  void raise() { pauseMclip.gotoAndStop(2); }

 private:
  void clk_fun(Event&);

  Clip& pauseMclip;
  LauncherAds& ads_;
  std::function<void()> onResume_;
};

}  // namespace latchkey::launcher
