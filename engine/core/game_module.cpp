#include "engine/core/game_module.hpp"

#include "engine/core/engine_art_check.hpp"
#include "engine/hud/game_links.hpp"
#include "engine/sound/game_music.hpp"
#include "engine/sound/sound_panel_controller.hpp"
#include "platform/ads/ad_providers.hpp"
#include "platform/ads/house_ad_art.hpp"
#include "platform/art/library.hpp"

namespace latchkey::engine {

GameModule::GameModule(ModuleContext& context, const std::filesystem::path& folder,
                       const GameModuleServices& services, const MakeContainer& make)
    : LoadedModule(Clip::createEmpty("root")),
      library_(Library::load(context.dataDir / folder / "art" / "library.json")),
      settings_(Settings::load(context.dataDir / folder / "settings.json")),
      adArt_(services.adsEnabled
                 ? std::make_shared<const HouseAdArt>(HouseAdArt::libraryIn(context.dataDir))
                 : nullptr) {
  checkEngineArt(*library_);
  // What the module shows outside its game, such as the portal's banner, is in the player's
  // language too.
  root()->setLanguage(context.language);
  AdContext ads{context.scheduler, context.browser, adArt_, readAdSettings(settings_)};
  bool adsEnabled = services.adsEnabled;
  EngineServices engine{context.stage,
                        context.scheduler,
                        context.scope,
                        services.sound,
                        context.browser,
                        *library_,
                        settings_,
                        services.savesDir,
                        [ads, adsEnabled](Clip::Ptr root, PortalAds::Listener listener) {
                          return makePortalAds(adsEnabled, ads, std::move(root),
                                               std::move(listener));
                        },
                        context.language};
  // The container is made before it joins the root, so its timeline first arrives when the
  // host shows the module.
  container_ = make(std::move(engine));
  // A settings file missing a link the game uses fails now, not at the player's first touch.
  settings_.require(game_setting::requirements(container_->config()));
  root()->addChild(container_->clip());
}

GameModule::~GameModule() = default;

void GameModule::resumeAfterPause() {
  // The game's own pause panel may still be down under the host's: its touch resumes the
  // music then.
  if (container_->pausevar) return;
  const std::string scene = container_->currentScene();
  if (scene == "add" || scene == "start" || scene == "inst")
    playTitleMusic(*container_);
  else if (container_->bgsoundon && container_->soundMc)
    container_->soundMc->Soundinit();
}

ModuleFactory gameModuleFactory(std::filesystem::path folder, GameModuleServices services,
                                GameModule::MakeContainer make) {
  return [folder = std::move(folder), services = std::move(services),
          make = std::move(make)](ModuleContext& context) -> std::unique_ptr<LoadedModule> {
    return std::make_unique<GameModule>(context, folder, services, make);
  };
}

}  // namespace latchkey::engine
