// A G1 game on G1's real art (the engine's art merged in, as the module loads it) and its
// real settings, on a stage of its own, with a store in a temporary folder. The library is
// loaded once per test program; each game is fresh.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "games/g1/g1_game.hpp"
#include "platform/art/library.hpp"
#include "platform/settings/settings.hpp"
#include "platform/sound/recording_sound_service.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/web/recording_browser.hpp"
#include "tests/launcher/temp_dir.hpp"

namespace latchkey::testing {

inline const std::filesystem::path kG1Folder =
    std::filesystem::path(LATCHKEY_SOURCE_DIR) / "games/g1";

inline const Library& g1RealLibrary() {
  static const std::unique_ptr<const Library> library =
      Library::load(kG1Folder / "art" / "library.json");
  return *library;
}

class G1OnRealArt {
 public:
  G1OnRealArt()
      : settings_(Settings::load(kG1Folder / "settings.json")),
        game_(std::make_unique<g1::G1Game>(engine::EngineServices{
            stage, scheduler, scope, sound, browser, g1RealLibrary(), settings_, dir_.path(),
            [](Clip::Ptr, PortalAds::Listener) { return std::unique_ptr<PortalAds>(); }})) {
    stage.root().addChild(game_->clip());
  }
  ~G1OnRealArt() { stage.root().removeChild(game_->clip().get()); }
  G1OnRealArt(const G1OnRealArt&) = delete;
  G1OnRealArt& operator=(const G1OnRealArt&) = delete;

  g1::G1Game& game() { return *game_; }
  Clip* find(std::string_view path) { return game_->find(path); }

  // Play as the title screen starts it: the HUD, the bar and the first room.
  void startPlay() {
    game_->goToScene("game");
    if (Clip* popup = find("Fbmc")) popup->setVisible(false);
  }

  // Item `frame` flown into the bar as a pickup gives it, landed.
  void give(int frame) {
    std::string variable = "puzzle" + std::to_string(frame);
    game_->clickFunction(frame, variable, game_->var(variable));
    scheduler.advanceBy(1000);
  }

  // The bar slot that shows item `frame`, or null.
  Clip* slotOf(int frame) {
    for (int k = 1; k <= engine::GameContainer::kSlotCount; ++k)
      if (Clip* s = game_->slot(k); s && game_->placed[k] && s->currentFrame() == frame) return s;
    return nullptr;
  }

  static Point centre(const Clip& clip) {
    Rect b = clip.stageBounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
  }

  // Presses at the centre of `from`, moves the pointer to `to` and lets go there.
  void drag(const Clip& from, Point to) {
    Point at = centre(from);
    stage.pointerMove(at);
    stage.pointerDown(at);
    stage.pointerMove(to);
    stage.tick();
    stage.pointerUp(to);
  }

  Scheduler scheduler;
  Stage stage{scheduler};
  Scope scope{scheduler};
  RecordingSoundService sound;
  RecordingBrowser browser;

 private:
  TempDir dir_;
  Settings settings_;
  std::unique_ptr<g1::G1Game> game_;
};

}  // namespace latchkey::testing
