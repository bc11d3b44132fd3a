#include "app/app.hpp"

#include <cstdlib>
#include <stdexcept>

#include "app/games.hpp"
#include "engine/core/game_module.hpp"
#include "launcher/language_store.hpp"
#include "launcher/load_problem.hpp"
#include "platform/art/library.hpp"
#include "platform/device/heap_limits.hpp"
#include "platform/locale/display_languages.hpp"
#include "platform/sound/make_sound_service.hpp"
#include "platform/store/data_dir.hpp"
#include "platform/web/recording_browser.hpp"
#include "platform/web/sdl_browser.hpp"

namespace latchkey {
namespace {

// Long enough for the first menu frame to be on the screen, short beside a player's choice.
constexpr double kPreloadAfterMs = 1000;

std::unique_ptr<Browser> makeBrowser(bool headless) {
  if (headless) return std::make_unique<RecordingBrowser>();
  return std::make_unique<SdlBrowser>();
}

}  // namespace

App::App(Stage& stage, Scheduler& scheduler, const AppOptions& options,
         std::filesystem::path assetsDir, const ModuleRegistry& modules, const GameRegistry& games)
    : stage_(stage),
      scheduler_(scheduler),
      assetsDir_(std::move(assetsDir)),
      savesDir_(options.dataDir.empty() ? defaultDataDir()
                                        : std::filesystem::path(options.dataDir)),
      modules_(modules),
      games_(games),
      adsEnabled_(!options.noAds),
      browser_(makeBrowser(options.headless)),
      sound_(makeSoundService(!options.headless)),
      progressCheck_(std::make_unique<ProgressCheck>(savesDir_)),
      soloGame_(options.game.empty() ? std::nullopt : std::optional(options.game)),
      languageForThisRun_(languageForCode(options.lang)),
      systemLanguage_(systemLanguage([](const char* name) { return std::getenv(name); })) {}

App::~App() = default;

void App::start() {
  if (soloGame_) {
    // One game alone plays its own timeline from the start: intro, title, instructions.
    // Alone, the game still starts in the language the player chose in the launcher's menu.
    std::string language = launcher::startingLanguage(
        languageForThisRun_, launcher::LanguageStore::chosenIn(savesDir_), systemLanguage_);
    soloMusic_ = std::make_unique<launcher::MenuMusic>(*sound_, scheduler_);
    soloHolder_ = std::make_unique<ModuleHolder>(
        modules_, ModuleServices{stage_, scheduler_, *browser_, assetsDir_, language});
    stage_.root().addChild(soloHolder_->clipPtr());
    soloHolder_->load(*soloGame_, [this, language](Clip::Ptr root) {
      if (root) return;
      soloProblem_ = launcher::makeLoadProblem(soloHolder_->failure(),
                                               launcher::launcherTexts(assetsDir_).get());
      soloProblem_->setLanguage(language);
      stage_.root().addChild(soloProblem_);
    });
    return;
  }
  launcher_.emplace(launcher::LauncherServices{
      stage_, scheduler_, *sound_, *browser_, modules_, assetsDir_,
      launcher::chooseMobileAds(adsEnabled_, scheduler_, *browser_, assetsDir_), savesDir_,
      languageForThisRun_, systemLanguage_, menuGames(games_),
      // A game closed gives back what it held and is made ready again for its next opening.
      [this] {
        returnFreedMemory();
        preloadGames();
      }});
  // While the menu shows, the games load in the background, so that a game's button opens
  // it at once.
  scheduler_.after(preloading_, kPreloadAfterMs, [this] { preloadGames(); });
}

void App::preloadGames() {
  // A library open at the moment is left as it is.
  for (const std::filesystem::path& file : gameLibraryFiles(games_, assetsDir_))
    Library::preload(file);
}

void App::close() {
  launcher_.reset();
  if (soloHolder_) soloHolder_->clip().removeFromParent();
  soloHolder_.reset();
  soloMusic_.reset();
  if (soloProblem_) soloProblem_->removeFromParent();
  soloProblem_.reset();
  sound_->stopAll();
  progressCheck_->forget();
  active_ = true;
}

void App::restart() {
  close();
  start();
}

std::filesystem::path App::checkpointDir() const {
  std::filesystem::path dir = savesDir_;
  if (dir.filename().empty()) dir = dir.parent_path();  // "saves/" names "saves"
  return dir.parent_path() / (dir.filename().string() + ".checkpoint");
}

void App::checkpoint() {
  namespace fs = std::filesystem;
  fs::remove_all(checkpointDir());
  fs::create_directories(checkpointDir());
  if (fs::exists(savesDir_)) fs::copy(savesDir_, checkpointDir(), fs::copy_options::recursive);
}

void App::rewind() {
  namespace fs = std::filesystem;
  if (!fs::exists(checkpointDir())) throw std::runtime_error("no checkpoint to rewind to");
  // The saves are closed before they are replaced, so no open store sees the swap.
  close();
  fs::remove_all(savesDir_);
  fs::create_directories(savesDir_);
  fs::copy(checkpointDir(), savesDir_, fs::copy_options::recursive);
  start();
}

std::vector<std::string> App::openedAddresses() const {
  if (auto* recording = dynamic_cast<const RecordingBrowser*>(browser_.get()))
    return recording->opened();
  return {};
}

void App::activate() {
  active_ = true;
}

void App::deactivate() {
  if (!active_) return;
  active_ = false;
  if (launcher_)
    launcher_->deactfun();
  else
    sound_->stopAll();
}

LoadedModule* App::openModule() {
  if (soloHolder_) return soloHolder_->module();
  return launcher_ ? launcher_->menu().openGame() : nullptr;
}

std::optional<std::string> App::openModuleName() {
  if (soloHolder_) return soloHolder_->module() ? soloGame_ : std::nullopt;
  return launcher_ ? launcher_->menu().openModule() : std::nullopt;
}

engine::GameContainer* App::openGame() {
  auto* game = dynamic_cast<engine::GameModule*>(openModule());
  return game ? &game->container() : nullptr;
}

Clip& App::scriptRoot() {
  if (engine::GameContainer* game = openGame()) return *game->gameMc;
  if (launcher_) return launcher_->root();
  return stage_.root();
}

}  // namespace latchkey
