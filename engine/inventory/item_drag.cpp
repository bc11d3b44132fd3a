// Pressing a slot drags its item, or opens the inspect view of an inspect item; releasing
// it anywhere tries the drop rules and puts the slot back on its design position.
#include <charconv>

#include "engine/core/game_container.hpp"
#include "engine/inventory/drop_rules.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey::engine {
namespace {

// "i12" is slot 12; anything else is no slot.
int slotNumberOf(const GameContainer& game, const Clip& slotClip) {
  const std::string& name = slotClip.name();
  int k = 0;
  if (name.size() < 2 || name[0] != 'i') return 0;
  auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), k);
  if (error != std::errc() || end != name.data() + name.size()) return 0;
  return k >= 1 && k <= game.slotCount() ? k : 0;
}

}  // namespace

void GameContainer::downFun(Event& e) {
  if (clicked) return;
  Clip& pressed = *e.currentTarget;
  int k = slotNumberOf(*this, pressed);
  if (k == 0) return;
  mouseOver(e);
  globalMc = pressed.shared_from_this();
  clicked = true;
  if (Clip* container = pressed.parent()) container->bringToFront(&pressed);
  auto inspect = config().inspectItems.find(strName[k]);
  if (inspect == config().inspectItems.end()) {
    services().stage.startDrag(pressed);
    return;
  }
  showRoomPieces(false);
  if (isInspectView(currentScene())) return;
  lastFrame = currentScene();
  pressed.setVisible(false);
  lastobj = pressed.name();
  goToScene(inspect->second);
}

void GameContainer::upFun(Event& e) {
  if (!clicked) return;
  mouseOut(e);
  Clip::Ptr released = globalMc;
  int k = slotNumberOf(*this, *released);
  std::string identity = strName[k];
  services().stage.stopDrag();
  clicked = false;
  applyDropRules(*this, *released, identity, k);
  released->setPosition(posXarray.at(std::size_t(k - 1)), posYarray.at(std::size_t(k - 1)));
}

void GameContainer::upFun1(Event&) {
  if (!clicked) return;
  services().stage.stopDrag();
  clicked = false;
}

}  // namespace latchkey::engine
