#include "launcher/launcher.hpp"

#include "platform/sound/sound_service.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey::launcher {
namespace {

Settings loadSettings(const std::filesystem::path& file) {
  Settings settings = Settings::load(file);
  settings.require({{"links.website", SettingKind::Url},
                    {"links.developerPage", SettingKind::Url},
                    {"ads.bannerUnit", SettingKind::Text},
                    {"ads.interstitialUnit", SettingKind::Text}});
  return settings;
}

}  // namespace

Launcher::Launcher(Stage& stage, Scheduler&, SoundService& sound,
                   const std::filesystem::path& assetsDir)
    : sound_(sound),
      settings_(loadSettings(assetsDir / "launcher" / "settings.json")),
      library_(Library::load(assetsDir / "launcher" / "art" / "library.json")),
      root_(library_->create("AdMobPushExample", "root")) {
  if (!root_) throw ArtError(library_->file().string() + ": no symbol \"AdMobPushExample\"");
  stage.root().addChild(root_);
}

Launcher::~Launcher() {
  root_->removeFromParent();
}

void Launcher::deactivate() {
  sound_.stopAll();
}

}  // namespace latchkey::launcher
