// A G2 game on G2's real art (the engine's art merged in, as the module loads it) and its
// real settings, on a stage of its own, with a store in a temporary folder. The library is
// loaded once per test program; each game is fresh.
#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "games/g2/g2_game.hpp"
#include "platform/art/library.hpp"
#include "platform/settings/settings.hpp"
#include "platform/sound/recording_sound_service.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/web/recording_browser.hpp"
#include "tests/launcher/temp_dir.hpp"

namespace latchkey::testing {

inline const std::filesystem::path kG2Folder =
    std::filesystem::path(LATCHKEY_SOURCE_DIR) / "games/g2";

inline const Library& g2RealLibrary() {
  static const std::unique_ptr<const Library> library =
      Library::load(kG2Folder / "art" / "library.json");
  return *library;
}

class G2OnRealArt {
 public:
  G2OnRealArt()
      : settings_(Settings::load(kG2Folder / "settings.json")),
        game_(std::make_unique<g2::G2Game>(engine::EngineServices{
            stage, scheduler, scope, sound, browser, g2RealLibrary(), settings_, dir_.path(),
            [](Clip::Ptr, PortalAds::Listener) { return std::unique_ptr<PortalAds>(); }})) {
    stage.root().addChild(game_->clip());
  }
  ~G2OnRealArt() { stage.root().removeChild(game_->clip().get()); }
  G2OnRealArt(const G2OnRealArt&) = delete;
  G2OnRealArt& operator=(const G2OnRealArt&) = delete;

  g2::G2Game& game() { return *game_; }

  // Play as the title screen starts it: the HUD, the bar and the first room.
  void startPlay() {
    game_->goToScene("game");
    if (Clip* popup = game_->find("Fbmc")) popup->setVisible(false);
  }

  Scheduler scheduler;
  Stage stage{scheduler};
  Scope scope{scheduler};
  RecordingSoundService sound;
  RecordingBrowser browser;

 private:
  TempDir dir_;
  Settings settings_;
  std::unique_ptr<g2::G2Game> game_;
};

// The child of that name on any frame of the clip, which is left showing that frame.
inline Clip* childOnAnyFrame(Clip& clip, const std::string& name) {
  if (Clip* c = clip.child(name)) return c;
  for (int f = 1; f <= clip.totalFrames(); ++f) {
    clip.gotoAndStop(f);
    if (Clip* c = clip.child(name)) return c;
  }
  return nullptr;
}

// Follows the dotted path from the scene shown, through any frame of each clip on the way.
inline Clip* reach(Clip& gameMc, const std::string& path) {
  Clip* at = &gameMc;
  std::stringstream parts(path);
  for (std::string name; at && std::getline(parts, name, '.');) at = childOnAnyFrame(*at, name);
  return at;
}

}  // namespace latchkey::testing
