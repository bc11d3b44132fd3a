// The web game-portal ad SDK: made once with the game, asked for banners at fixed points.
#include "engine/core/game_container.hpp"

namespace latchkey::engine {

void GameContainer::main() {
  Clip* parent = clip()->parent();
  Clip::Ptr moduleRoot = parent ? parent->shared_from_this() : clip();
  // Whether a banner shows changes nothing in the game, so its notifications go unheard.
  portalAds = services().makePortalAds(std::move(moduleRoot), [](const std::string&) {});
  showbanner();
}

void GameContainer::showbanner() {
  if (portalAds) portalAds->showBanner();
}

}  // namespace latchkey::engine
