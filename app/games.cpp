#include "app/games.hpp"

#include "games/g1/g1_game.hpp"

namespace latchkey {

void registerGames(ModuleRegistry& modules, const engine::GameModuleServices& services) {
  modules.add("G1", engine::gameModuleFactory<g1::G1Game>("games/g1", services));
}

}  // namespace latchkey
