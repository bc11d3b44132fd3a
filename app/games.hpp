// The games linked into the app, registered by module name for the launcher to load.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/game_module.hpp"
#include "platform/modules/module_registry.hpp"

namespace latchkey {

void registerGames(ModuleRegistry& modules, const engine::GameModuleServices& services);

// The library file of every registered game, under the folder the art is read from.
std::vector<std::filesystem::path> gameLibraryFiles(const std::filesystem::path& assetsDir);

}  // namespace latchkey
