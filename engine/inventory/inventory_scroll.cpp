// The bar's scroll bar: the HUD's art reports a fraction and the slot column follows.
#include <cmath>

#include "engine/core/game_container.hpp"
#include "platform/stage/scroll_bar.hpp"

namespace latchkey::engine {

void GameContainer::ScrollbarContentExampleView() {
  scrollBar = std::make_unique<ScrollBar>(services().stage, mcGamePlayUI->childPtr("_mcScrollbar"),
                                          [this](double fraction) { update(fraction); });
}

void GameContainer::update(double fraction) {
  Clip* container = find("mcContent.mcContainer");
  if (!container) return;
  double range = container->boundsInParent().height - 800;
  TweenTo to;
  to.y = -std::round(range * fraction);
  tweens.start(services().scope, container->shared_from_this(), to, 500, Easing::ExpoOut);
}

}  // namespace latchkey::engine
