// A G3 game on G3's real art (the engine's art merged in, as the module loads it) and its
// real settings, on a stage of its own, with a store in a temporary folder. The library is
// loaded once per test program; each game is fresh.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "games/g3/g3_game.hpp"
#include "platform/art/library.hpp"
#include "platform/settings/settings.hpp"
#include "platform/sound/recording_sound_service.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/web/recording_browser.hpp"
#include "tests/launcher/temp_dir.hpp"

namespace latchkey::testing {

inline const std::filesystem::path kG3Folder =
    std::filesystem::path(LATCHKEY_SOURCE_DIR) / "games/g3";

inline const Library& g3RealLibrary() {
  static const std::unique_ptr<const Library> library =
      Library::load(kG3Folder / "art" / "library.json");
  return *library;
}

class G3OnRealArt {
 public:
  G3OnRealArt()
      : settings_(Settings::load(kG3Folder / "settings.json")),
        game_(std::make_unique<g3::G3Game>(engine::EngineServices{
            stage, scheduler, scope, sound, browser, g3RealLibrary(), settings_, dir_.path(),
            [](Clip::Ptr, PortalAds::Listener) { return std::unique_ptr<PortalAds>(); }})) {
    stage.root().addChild(game_->clip());
  }
  ~G3OnRealArt() { stage.root().removeChild(game_->clip().get()); }
  G3OnRealArt(const G3OnRealArt&) = delete;
  G3OnRealArt& operator=(const G3OnRealArt&) = delete;

  g3::G3Game& game() { return *game_; }
  Clip* find(std::string_view path) { return game_->find(path); }
  const Settings& settings() const { return settings_; }

  // Play as the title screen starts it: the HUD, the bar and the first room.
  void startPlay() {
    game_->goToScene("game");
    if (Clip* popup = find("Fbmc")) popup->setVisible(false);
  }

  Scheduler scheduler;
  Stage stage{scheduler};
  Scope scope{scheduler};
  RecordingSoundService sound;
  RecordingBrowser browser;

 private:
  TempDir dir_;
  Settings settings_;
  std::unique_ptr<g3::G3Game> game_;
};

}  // namespace latchkey::testing
