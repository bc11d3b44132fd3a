/*
 * Turns the list of registered games into what other parts of the app take: module factories,
 * library file paths and menu entries.
 */
#include "app/games.hpp"

namespace latchkey {

void registerGames(ModuleRegistry& modules, const GameRegistry& games,
                   const engine::GameModuleServices& services) {
  // game.factory returns a ModuleFactory, and that is what the registry gets under the game's id.
  for (const RegisteredGame& game : games)
    modules.add(game.id, game.factory(game.folder, services));
}

void registerGames(ModuleRegistry& modules, const engine::GameModuleServices& services) {
  registerGames(modules, shippedGames(), services);
}

std::vector<std::filesystem::path> gameLibraryFiles(const GameRegistry& games,
                                                    const std::filesystem::path& assetsDir) {
  std::vector<std::filesystem::path> files;
  // Keep this test the same as in menuGames(), so that library files are listed for just the games
  // the menu offers.
  for (const RegisteredGame& game : games)
    if (!game.menuButton.empty()) files.push_back(assetsDir / game.folder / "art" / "library.json");
  return files;
}

std::vector<launcher::MenuGame> menuGames(const GameRegistry& games) {
  std::vector<launcher::MenuGame> menu;
  for (const RegisteredGame& game : games)
    if (!game.menuButton.empty()) menu.push_back({game.id, game.menuButton, game.menuFrame});
  return menu;
}

}  // namespace latchkey
