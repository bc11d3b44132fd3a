// The games linked into the app, registered by module name for the launcher to load.
#pragma once

#include "engine/game_module.hpp"
#include "platform/modules/module_registry.hpp"

namespace latchkey {

void registerGames(ModuleRegistry& modules, const engine::GameModuleServices& services);

}  // namespace latchkey
