#include "app/games.hpp"

#include "games/g1/g1_game.hpp"
#include "games/g2/g2_game.hpp"
#include "games/g3/g3_game.hpp"

namespace latchkey {

void registerGames(ModuleRegistry& modules, const engine::GameModuleServices& services) {
  modules.add("G1", engine::gameModuleFactory<g1::G1Game>("games/g1", services));
  modules.add("G2", engine::gameModuleFactory<g2::G2Game>("games/g2", services));
  modules.add("G3", engine::gameModuleFactory<g3::G3Game>("games/g3", services));
}

std::vector<std::filesystem::path> gameLibraryFiles(const std::filesystem::path& assetsDir) {
  std::vector<std::filesystem::path> files;
  for (const char* folder : {"games/g1", "games/g2", "games/g3"})
    files.push_back(assetsDir / folder / "art" / "library.json");
  return files;
}

}  // namespace latchkey
