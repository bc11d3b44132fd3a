// The registered games put to use: their factories in the module registry the holders load
// from, and the files worth reading ahead while the menu shows.
#pragma once

#include <filesystem>
#include <vector>

#include "app/game_registry.hpp"
#include "engine/core/game_module.hpp"
#include "launcher/menu_game.hpp"
#include "platform/modules/module_registry.hpp"

namespace latchkey {

void registerGames(ModuleRegistry& modules, const GameRegistry& games,
                   const engine::GameModuleServices& services);
// The shipped games, as the installed program has them.
void registerGames(ModuleRegistry& modules, const engine::GameModuleServices& services);

// The library file of every game on the menu, under the folder the art is read from.
std::vector<std::filesystem::path> gameLibraryFiles(const GameRegistry& games,
                                                    const std::filesystem::path& assetsDir);

// The games the menu offers, in registration order.
std::vector<launcher::MenuGame> menuGames(const GameRegistry& games);

}  // namespace latchkey
