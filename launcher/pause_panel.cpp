/*
 * Runs the panel by its clip's frames: raise() shows frame 2, whose action wires the back button,
 * and a press on that button preloads the next ad, lowers the panel and resumes the game.
 */
#include "launcher/pause_panel.hpp"

#include "launcher/launcher_ads.hpp"

namespace latchkey::launcher {

PausePanel::PausePanel(Clip& pauseMclip, LauncherAds& ads, std::function<void()> onResume)
    : pauseMclip(pauseMclip), ads_(ads), onResume_(std::move(onResume)) {
  pauseMclip.setFrameAction(1, [this] { this->pauseMclip.stop(); });
  pauseMclip.setFrameAction(2, [this] {
    this->pauseMclip.stop();
    this->pauseMclip.child("back_btn")->on(EventType::Touch, this, &PausePanel::clk_fun);
  });
}

void PausePanel::clk_fun(Event&) {
  ads_.preloadInterstitialAd();
  // Lowered first, so paused() is already false when onResume_ runs.
  pauseMclip.gotoAndStop(1);
  onResume_();
}

}  // namespace latchkey::launcher
