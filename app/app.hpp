// The running app: the services that last as long as the process (browser, sound, the
// game modules it links) and the launcher with everything it holds, which a restart ends
// and builds again on the same data, as if the app had been closed and opened.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_registry.hpp"
#include "app/progress_check.hpp"
#include "engine/core/game_container.hpp"
#include "launcher/launcher.hpp"
#include "platform/modules/module_holder.hpp"
#include "platform/modules/module_registry.hpp"
#include "platform/sound/sound_service.hpp"
#include "platform/web/browser.hpp"

namespace latchkey {

class Stage;
class Scheduler;

class App {
 public:
  // Headless runs record what they open and play instead of using the browser and speakers.
  // The menu offers those of the games that have a menu button.
  App(Stage& stage, Scheduler& scheduler, const AppOptions& options,
      std::filesystem::path assetsDir, const ModuleRegistry& modules,
      const GameRegistry& games = shippedGames());
  ~App();

  // Throws when the launcher's settings or art are bad.
  void start();
  void restart();
  // Copies the saves folder aside, and later closes the app, puts that copy back and opens
  // the app again on it: play goes on from the moment of the checkpoint's saves.
  void checkpoint();
  void rewind();

  void activate();
  void deactivate();
  bool active() const { return active_; }

  // Null when the app runs one game alone (--game).
  launcher::Launcher* launcher() { return launcher_ ? &*launcher_ : nullptr; }
  // The module shown now, by the launcher or alone, or null.
  LoadedModule* openModule();
  std::optional<std::string> openModuleName();
  // The engine of the open game, or null.
  engine::GameContainer* openGame();
  // Where script paths start: the open game's gameMc, else the launcher's root.
  Clip& scriptRoot();
  // Where game modules keep their saves: --data-dir, else the user's data directory.
  const std::filesystem::path& savesDir() const { return savesDir_; }
  Browser& browser() { return *browser_; }
  // What a headless run has opened, oldest first (empty with a real browser).
  std::vector<std::string> openedAddresses() const;
  SoundService& sound() { return *sound_; }
  // The check that the open game's memory and saves agree, kept for the app's lifetime.
  ProgressCheck& progressCheck() { return *progressCheck_; }

 private:
  Stage& stage_;
  Scheduler& scheduler_;
  std::filesystem::path assetsDir_;
  std::filesystem::path savesDir_;
  const ModuleRegistry& modules_;
  const GameRegistry& games_;
  bool adsEnabled_;
  std::unique_ptr<Browser> browser_;
  std::unique_ptr<SoundService> sound_;
  std::unique_ptr<ProgressCheck> progressCheck_;
  void close();
  void preloadGames();
  std::filesystem::path checkpointDir() const;
  std::optional<std::string> soloGame_;
  std::optional<std::string> languageForThisRun_;
  std::string systemLanguage_;
  std::optional<launcher::Launcher> launcher_;
  std::unique_ptr<ModuleHolder> soloHolder_;
  // A game alone still has the title loop the launcher would lend it.
  std::unique_ptr<launcher::MenuMusic> soloMusic_;
  Clip::Ptr soloProblem_;
  bool active_ = true;
  Scope preloading_{scheduler_};
};

}  // namespace latchkey
