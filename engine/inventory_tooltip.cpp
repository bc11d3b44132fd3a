// The tooltip: the name of the item a slot shows, while the pointer is over it.
#include "engine/game_container.hpp"

namespace latchkey::engine {
namespace {

void setTooltip(GameContainer& game, const std::string& text) {
  if (!game.mcGamePlayUI) return;
  if (Clip* field = game.mcGamePlayUI->child("txtObject")) field->setText(text);
}

}  // namespace

void GameContainer::mouseOver(Event& e) {
  std::size_t frame = std::size_t(e.currentTarget->currentFrame());
  setTooltip(*this, frame < strInventoryObject.size() ? strInventoryObject[frame] : std::string());
}

void GameContainer::mouseOut(Event&) {
  setTooltip(*this, {});
}

}  // namespace latchkey::engine
