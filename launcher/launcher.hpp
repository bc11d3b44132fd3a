// The launcher root (AdMobPushExample): the app's content on the stage. It holds the home
// menu with the game modules it hosts, the pause panel and the wait clip; it runs the
// one-second play clock that paces interstitial ads and makes every call to the mobile ad
// service. The device side of start-up (keeping the screen awake while in front, the
// landscape stage stretched to the screen) belongs to the window shell.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "launcher/home_menu.hpp"
#include "launcher/language_menu.hpp"
#include "launcher/language_store.hpp"
#include "launcher/launcher_ads.hpp"
#include "launcher/launcher_settings.hpp"
#include "launcher/menu_game.hpp"
#include "launcher/menu_music.hpp"
#include "launcher/mobile_ads_choice.hpp"
#include "launcher/pause_panel.hpp"
#include "platform/art/library.hpp"
#include "platform/modules/module_registry.hpp"
#include "platform/stage/clip.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey {
class Browser;
class SoundService;
class Stage;
}  // namespace latchkey

namespace latchkey::launcher {

struct LauncherServices {
  Stage& stage;
  Scheduler& scheduler;
  SoundService& sound;
  Browser& browser;
  const ModuleRegistry& modules;
  // Where the launcher's and the modules' art and settings are read from.
  std::filesystem::path assetsDir;
  MobileAdsMaker makeAds;
  // Where the launcher keeps the player's language choice; empty keeps nothing.
  std::filesystem::path savesDir = {};
  // The language asked for on the command line, which holds until the player picks one.
  std::optional<std::string> languageForThisRun = std::nullopt;
  // The language of the system's locale, for a player who has chosen none.
  std::string systemLanguage = "english";
  // The games on the menu, each behind the button the menu's art places for it.
  std::vector<MenuGame> menuGames = {};
  // Told when a game has been closed and its module unloaded.
  std::function<void()> onGameClosed = {};
};

class Launcher {
 public:
  // Reads the settings and art from assetsDir/launcher and puts the root on the stage,
  // which runs its first frame. Throws SettingsError or ArtError when either is bad.
  explicit Launcher(LauncherServices services);
  ~Launcher();
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  Clip& root() { return *root_; }
  const LauncherServices& services() const { return services_; }
  const LauncherSettings& settings() const { return settings_; }
  LauncherAds& ads() { return *ads_; }
  PausePanel& pausePanel() { return *pausePanel_; }
  HomeMenu& menu() { return *gameMc_; }
  LanguageMenu& languageMenu() { return *languageMenu_; }
  const Library& library() const { return *library_; }
  MenuMusic& music() { return *music_; }
  // The player's display language, which the launcher shows and each game starts in.
  const std::string& language() const { return languageMenu_->language(); }

  // The app went to the background: silence everything and pause.
  void deactfun();
  // One second of the play clock.
  void timerfun();

 private:
  void firstFrame();
  void resumeOpenGame();

  LauncherServices services_;
  LauncherSettings settings_;
  // Declared before the root so that it outlives the clips, which point into its symbols.
  std::unique_ptr<const Library> library_;
  Clip::Ptr root_;
  std::unique_ptr<LauncherAds> ads_;
  std::unique_ptr<PausePanel> pausePanel_;
  LanguageStore languageStore_;
  std::unique_ptr<LanguageMenu> languageMenu_;
  std::unique_ptr<MenuMusic> music_;
  std::unique_ptr<HomeMenu> gameMc_;
  Scope clockScope_;
};

}  // namespace latchkey::launcher
