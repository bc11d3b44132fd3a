// The tooltip: the name of the item a slot shows, while the pointer is over it, in the
// player's language when the game's translation table names the item.
#include "engine/game_container.hpp"
#include "platform/art/library.hpp"

namespace latchkey::engine {
namespace {

void setTooltip(GameContainer& game, const std::string& text) {
  if (!game.mcGamePlayUI) return;
  if (Clip* field = game.mcGamePlayUI->child("txtObject")) field->setText(text);
}

}  // namespace

std::string GameContainer::itemName(std::size_t frame) const {
  if (frame >= strInventoryObject.size()) return {};
  const std::string& name = strInventoryObject[frame];
  const Translations* table = services_.library.translations();
  std::string key = std::string(kItemNameKeyPrefix) + name;
  if (name.empty() || !table || !table->hasKey(key) || table->languageNumber(languge) == 0)
    return name;
  return table->text(key, languge);
}

void GameContainer::mouseOver(Event& e) {
  setTooltip(*this, itemName(std::size_t(e.currentTarget->currentFrame())));
}

void GameContainer::mouseOut(Event&) {
  setTooltip(*this, {});
}

}  // namespace latchkey::engine
