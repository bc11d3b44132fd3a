// A game on its own real art (the engine's art merged in, as the module loads it) and its
// real settings, as the files under games/<folder> hold them. Each library is loaded once
// per test program; each game is fresh.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/art/library.hpp"
#include "tests/support/game_on_stage.hpp"

namespace latchkey::testing {

inline std::filesystem::path gameFolder(const std::string& folder) {
  return std::filesystem::path(LATCHKEY_SOURCE_DIR) / "games" / folder;
}

inline const Library& realArtLibrary(const std::string& folder) {
  static std::map<std::string, std::unique_ptr<const Library>> loaded;
  std::unique_ptr<const Library>& library = loaded[folder];
  if (!library) library = Library::load(gameFolder(folder) / "art" / "library.json");
  return *library;
}

template <class Game>
class GameOnRealArt : public GameOnStage<Game> {
 public:
  // Play as the title screen starts it: the HUD, the bar and the first room.
  void startPlay() {
    this->game().goToScene("game");
    if (Clip* popup = this->find("Fbmc")) popup->setVisible(false);
  }

 protected:
  explicit GameOnRealArt(const std::string& folder)
      : GameOnStage<Game>(realArtLibrary(folder), gameFolder(folder) / "settings.json") {}
};

}  // namespace latchkey::testing
