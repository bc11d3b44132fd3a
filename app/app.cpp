#include "app/app.hpp"

#include "platform/sound/make_sound_service.hpp"
#include "platform/store/data_dir.hpp"
#include "platform/web/recording_browser.hpp"
#include "platform/web/sdl_browser.hpp"

namespace latchkey {
namespace {

std::unique_ptr<Browser> makeBrowser(bool headless) {
  if (headless) return std::make_unique<RecordingBrowser>();
  return std::make_unique<SdlBrowser>();
}

}  // namespace

App::App(Stage& stage, Scheduler& scheduler, const AppOptions& options,
         std::filesystem::path assetsDir, const ModuleRegistry& modules)
    : stage_(stage),
      scheduler_(scheduler),
      assetsDir_(std::move(assetsDir)),
      savesDir_(options.dataDir.empty() ? defaultDataDir()
                                        : std::filesystem::path(options.dataDir)),
      modules_(modules),
      adsEnabled_(!options.noAds),
      browser_(makeBrowser(options.headless)),
      sound_(makeSoundService(!options.headless)) {}

App::~App() = default;

void App::start() {
  launcher_.emplace(launcher::LauncherServices{
      stage_, scheduler_, *sound_, *browser_, modules_, assetsDir_,
      launcher::chooseMobileAds(adsEnabled_, scheduler_, *browser_, assetsDir_)});
}

void App::restart() {
  launcher_.reset();
  sound_->stopAll();
  active_ = true;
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
  launcher_->deactfun();
}

}  // namespace latchkey
