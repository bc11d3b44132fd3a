// A game as a loadable module: its library (the engine's art merged with the game's), its
// settings and its engine instance, under a root clip whose child is "gamecontainer".
// The app registers one factory per game with gameModuleFactory<Game>(folder, services).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_container.hpp"
#include "platform/modules/loaded_module.hpp"
#include "platform/modules/module_context.hpp"
#include "platform/modules/module_registry.hpp"
#include "platform/settings/settings.hpp"

namespace latchkey {
class HouseAdArt;
}

namespace latchkey::engine {

// What a game needs beyond the services every module gets.
struct GameModuleServices {
  SoundService& sound;
  std::filesystem::path savesDir;
  bool adsEnabled = true;
};

class GameModule : public LoadedModule {
 public:
  using MakeContainer = std::function<std::unique_ptr<GameContainer>(EngineServices)>;

  // Reads folder/art/library.json and folder/settings.json under the data directory.
  // Throws ArtError or SettingsError naming the file when either is bad.
  GameModule(ModuleContext& context, const std::filesystem::path& folder,
             const GameModuleServices& services, const MakeContainer& make);
  ~GameModule() override;

  GameContainer& container() { return *container_; }
  // The background loop, or on a title screen the title loop, starts again when the music
  // is on and the game is not paused.
  void resumeAfterPause() override;
  bool musicWanted() const override { return container_->musicWanted; }

 private:
  std::unique_ptr<const Library> library_;
  Settings settings_;
  std::shared_ptr<const HouseAdArt> adArt_;
  std::unique_ptr<GameContainer> container_;
};

// A module that cannot be made throws what is wrong, for its holder to report.
ModuleFactory gameModuleFactory(std::filesystem::path folder, GameModuleServices services,
                                GameModule::MakeContainer make);

template <class Game>
ModuleFactory gameModuleFactory(std::filesystem::path folder, GameModuleServices services) {
  return gameModuleFactory(std::move(folder), std::move(services),
                           [](EngineServices s) { return std::make_unique<Game>(std::move(s)); });
}

}  // namespace latchkey::engine
