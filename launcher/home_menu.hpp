// The home menu (Symbol3_1, the root's gameMc) and the module host. Frame "start" is the
// menu; frames "s1" to "s3" show game 1 to 3. A game button loads its module afresh into a
// new holder, shows the game's frame at once and, when the load completes, sends the
// module's game timeline to its "game" scene. The home button unloads the module, with
// everything it started, and returns to the menu.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/modules/module_holder.hpp"
#include "platform/stage/clip.hpp"

namespace latchkey::launcher {

class Launcher;

class HomeMenu {
 public:
  HomeMenu(Clip& gameMc, Launcher& root);

  // The module loaded and shown ("G1"), or nothing on the menu, while loading, or when the
  // module could not be made.
  std::optional<std::string> openModule() const;
  LoadedModule* openGame() const;
  // On a game's frame, whether or not its module has loaded.
  bool showingGame() const;

 private:
  struct Game;
  static const Game kGames[3];

  void entryFrame();
  void startFrame();
  void gameFrame(const Game& game);

  void Firstload(Event&);
  void Secondload(Event&);
  void Thirdload(Event&);
  void loader1();
  void loader2();
  void loader3();
  void loadGame(const Game& game);
  void loading(const Clip::Ptr& moduleRoot, const std::string& failure);

  void homefun1(Event&);
  void homefun2(Event&);
  void homefun3(Event&);
  void closeGame(const Game& game);

  void logofun(Event&);
  void logofun2(Event&);

  std::unique_ptr<ModuleHolder> newHolder() const;

  Clip& gameMc;
  Launcher& root_;
  bool ad_val = false;
  std::unique_ptr<ModuleHolder> myLoader;
  std::unique_ptr<ModuleHolder> my2ndLoader;
  std::unique_ptr<ModuleHolder> my3rdLoader;
  Clip::Ptr mclip;
  Clip::Ptr loadProblem_;
};

}  // namespace latchkey::launcher
