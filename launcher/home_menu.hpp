// The home menu (Symbol3_1, the root's gameMc) and the module host. Frame "start" is the
// menu; each game on it has a button ("b1") and a frame that shows it ("s1"), both placed by
// the menu's art, and a holder of its own. A game button loads its module afresh into a new
// holder, shows the game's frame at once and, when the load completes, sends the module's
// game timeline to its "game" scene. The home button unloads the module, with everything it
// started, and returns to the menu.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "launcher/menu_game.hpp"
#include "platform/modules/module_holder.hpp"
#include "platform/stage/clip.hpp"

namespace latchkey::launcher {

class Launcher;

class HomeMenu {
 public:
  // Throws ArtError when the menu's art has no button or frame for one of the games.
  HomeMenu(Clip& gameMc, Launcher& root, const std::vector<MenuGame>& games);

  // The module loaded and shown ("G1"), or nothing on the menu, while loading, or when the
  // module could not be made.
  std::optional<std::string> openModule() const;
  LoadedModule* openGame() const;
  // On a game's frame, whether or not its module has loaded.
  bool showingGame() const;

 private:
  struct Game {
    MenuGame menu;
    std::unique_ptr<ModuleHolder> holder;
  };

  void entryFrame();
  void startFrame();
  void gameFrame(Game& game);

  void loadGame(Game& game);
  void loading(const Clip::Ptr& moduleRoot, const std::string& failure);
  void closeGame(Game& game);

  void logofun(Event&);
  void logofun2(Event&);

  std::unique_ptr<ModuleHolder> newHolder() const;

  Clip& gameMc;
  Launcher& root_;
  bool ad_val = false;
  // One per game on the menu, in menu order; never resized, so handlers may keep a game.
  std::vector<Game> games_;
  Clip::Ptr mclip;
  Clip::Ptr loadProblem_;
};

}  // namespace latchkey::launcher
