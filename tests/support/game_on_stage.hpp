// One game module on a stage of its own, with the services the engine hands a game: a
// scheduler, a sound service and a browser that record what they are asked, a store in a
// temporary folder and no portal ads. Each game's fixtures build on it and choose the art and
// settings: the game's real ones, or small stand-ins written out for the test.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine_services.hpp"
#include "engine/core/game_container.hpp"
#include "platform/art/library.hpp"
#include "platform/settings/settings.hpp"
#include "platform/sound/recording_sound_service.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/web/recording_browser.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::testing {

// Settings for a stand-in game: just the pages the two mini-puzzles' skip buttons open.
inline std::string skipLinkSettings(std::string_view skip61, std::string_view skip62) {
  return R"({"links": {"skip61": ")" + std::string(skip61) + R"(", "skip62": ")" +
         std::string(skip62) + R"("}})";
}

template <class Game>
class GameOnStage {
 public:
  ~GameOnStage() { stage.root().removeChild(game_->clip().get()); }
  GameOnStage(const GameOnStage&) = delete;
  GameOnStage& operator=(const GameOnStage&) = delete;

  Game& game() { return *game_; }
  Clip* find(std::string_view path) { return game_->find(path); }
  const Settings& settings() const { return settings_; }

  // Item `frame` flown into the bar, as a pickup that sets `variable` gives it, landed.
  void give(int frame, const std::string& variable) {
    game_->clickFunction(frame, variable, game_->var(variable));
    scheduler.advanceBy(1000);
  }
  // The occupied bar slot that shows item `frame`, or null.
  Clip* slotOf(int frame) {
    for (int k = 1; k <= engine::GameContainer::kSlotCount; ++k)
      if (Clip* s = game_->slot(k); s && game_->placed[k] && s->currentFrame() == frame) return s;
    return nullptr;
  }

  static Point centre(const Clip& clip) { return clip.stageBounds().centre(); }

  // A player's tap through the stage: the pointer pressed and let go at `at`.
  void tapAt(Point at) {
    stage.pointerMove(at);
    stage.pointerDown(at);
    stage.pointerUp(at);
  }
  // A player's drag through the stage: pressed at `from`, moved to `to`, a frame drawn
  // there, and let go.
  void dragFrom(Point from, Point to) {
    stage.pointerMove(from);
    stage.pointerDown(from);
    stage.pointerMove(to);
    stage.tick();
    stage.pointerUp(to);
  }

  // A touch or press handed straight to the clip, as its own listeners hear it.
  void touch(Clip* clip) { send(EventType::Touch, clip); }
  void press(Clip* clip) { send(EventType::Press, clip); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) stage.tick();
  }

  Scheduler scheduler;
  Stage stage{scheduler};
  Scope scope{scheduler};
  RecordingSoundService sound;
  RecordingBrowser browser;

 protected:
  // On a library loaded elsewhere (and kept for the whole program), with the settings file.
  GameOnStage(const Library& library, const std::filesystem::path& settingsFile)
      : settings_(Settings::load(settingsFile)), game_(makeGame(library)) {
    stage.root().addChild(game_->clip());
  }
  // On a library and settings given as JSON text, written into the test's own folder.
  GameOnStage(const std::string& libraryJson, const std::string& settingsJson)
      : ownLibrary_(Library::load(write(dir_.path() / "library.json", libraryJson))),
        settings_(Settings::load(write(dir_.path() / "settings.json", settingsJson))),
        game_(makeGame(*ownLibrary_)) {
    stage.root().addChild(game_->clip());
  }

 private:
  std::unique_ptr<Game> makeGame(const Library& library) {
    return std::make_unique<Game>(engine::EngineServices{
        stage, scheduler, scope, sound, browser, library, settings_, dir_.path(),
        [](Clip::Ptr, PortalAds::Listener) { return std::unique_ptr<PortalAds>(); }});
  }
  static std::filesystem::path write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
    return file;
  }
  static void send(EventType type, Clip* clip) {
    Event e{type, clip, clip, {}};
    clip->dispatch(e);
  }

  TempFolder dir_;
  std::unique_ptr<const Library> ownLibrary_;
  Settings settings_;
  std::unique_ptr<Game> game_;
};

}  // namespace latchkey::testing
