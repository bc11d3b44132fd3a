// A game module built in code, shaped as the launcher expects a game: its root holds a
// "gamecontainer" whose timeline "gameMc" has an intro frame, a "game" scene and a like-page
// popup "Fbmc". Once made it ticks a one-second timer and loops its background music, both
// in the module's scope, and it takes its music up again when the launcher resumes it.
#pragma once

#include <memory>
#include <string>

#include "platform/modules/loaded_module.hpp"
#include "platform/modules/module_context.hpp"
#include "platform/modules/module_registry.hpp"
#include "platform/sound/sound_service.hpp"
#include "platform/stage/symbol.hpp"

namespace latchkey::testing {

// What the fixture games have done; it outlives them so tests can read it after unloading.
struct GameActivity {
  int made = 0;
  int destroyed = 0;
  int gameScenes = 0;  // arrivals on the "game" scene
  int timerTicks = 0;
  PlaybackId music = 0;
  std::string lastMade;
};

// The symbols the fixture games are made from; they must outlive every game made.
struct FixtureGameArt {
  FixtureGameArt() {
    popup.name = "LikePopup";
    timeline.name = "GameTimeline";
    timeline.frameCount = 3;
    timeline.labels = {{"add", 1}, {"game", 2}, {"main1", 3}};
    Layer popupLayer;
    popupLayer.kind = Layer::Kind::Child;
    popupLayer.name = "Fbmc";
    popupLayer.symbol = &popup;
    popupLayer.lastFrame = 3;
    popupLayer.keys.push_back({1, {}});
    timeline.layers.push_back(popupLayer);
  }
  Symbol popup;
  Symbol timeline;
};

class FixtureGame : public LoadedModule {
 public:
  FixtureGame(std::string name, ModuleContext& context, const FixtureGameArt& art,
              SoundService& sound, GameActivity& activity)
      : LoadedModule(makeRoot(art)), scope_(context.scope), sound_(sound), activity_(activity) {
    ++activity.made;
    activity.lastMade = std::move(name);
    root()->find("gamecontainer.gameMc")->setFrameAction(2, [&activity] { ++activity.gameScenes; });
    context.scheduler.every(context.scope, 1000, [&activity] { ++activity.timerTicks; });
    playMusic();
  }
  ~FixtureGame() override { ++activity_.destroyed; }

  bool musicOn = true;
  void resumeAfterPause() override {
    if (musicOn) playMusic();
  }

 private:
  static Clip::Ptr makeRoot(const FixtureGameArt& art) {
    Clip::Ptr root = Clip::createEmpty("root");
    Clip::Ptr engine = Clip::createEmpty("gamecontainer");
    engine->addChild(Clip::create(art.timeline, "gameMc"));
    root->addChild(engine);
    return root;
  }
  void playMusic() { activity_.music = sound_.play(scope_, "soundBg", 0); }

  Scope& scope_;
  SoundService& sound_;
  GameActivity& activity_;
};

inline void registerFixtureGame(ModuleRegistry& registry, std::string name,
                                const FixtureGameArt& art, SoundService& sound,
                                GameActivity& activity, FixtureGame** made = nullptr) {
  registry.add(name, [name, &art, &sound, &activity, made](ModuleContext& context) {
    auto game = std::make_unique<FixtureGame>(name, context, art, sound, activity);
    if (made) *made = game.get();
    return game;
  });
}

}  // namespace latchkey::testing
