// The games a program is built with, each as its folder's game.cmake registers it. The list
// itself is generated in the build folder: shippedGames() holds the games under games/, the
// ones that are installed; withTestGames() adds the test games, for the program the build tree
// keeps for its tests. The command line, the module registry and the menu all read one list.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_module.hpp"

namespace latchkey {

struct RegisteredGame {
  std::string id;      // the module's name and the --game value: "G1"
  std::string folder;  // where its art and settings are, under the data directory
  // The menu art's button that opens it and the menu frame that shows it; a game with no
  // button is not on the menu and plays only alone.
  std::string menuButton;
  std::string menuFrame;
  ModuleFactory (*factory)(std::filesystem::path folder, engine::GameModuleServices services);
};

using GameRegistry = std::vector<RegisteredGame>;

const GameRegistry& shippedGames();
const GameRegistry& withTestGames();

}  // namespace latchkey
