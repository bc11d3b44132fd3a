// The tooltip: the name of the item a slot shows, while the pointer is over it, in the
// player's language when the game's translation table names the item. It shows on a card
// beside that slot, over the room's right edge, since the HUD row has no room for it beside
// the banner; with no name to show, the card and its field are hidden so they take no touch
// meant for the room.
#include <algorithm>

#include "engine/core/game_container.hpp"
#include "platform/art/library.hpp"

namespace latchkey::engine {
namespace {

// The tooltip's card keeps within the room view: below the HUD row, above the stage's foot.
constexpr double kTooltipTop = 52;
constexpr double kTooltipBottom = 474;
constexpr double kTooltipGap = 4;

void setTooltip(GameContainer& game, const std::string& text, const Clip* slot) {
  if (!game.mcGamePlayUI) return;
  Clip* field = game.mcGamePlayUI->child("txtObject");
  if (!field) return;
  field->setText(text);
  Clip* card = game.mcGamePlayUI->child("tooltipCard");
  const bool shown = !text.empty();
  field->setVisible(shown);
  if (card) card->setVisible(shown);
  if (!shown || !slot || !card) return;
  const Rect beside = slot->visibleStageBounds();
  const Rect now = card->stageBounds();
  if (beside.empty() || now.empty()) return;
  const double left = beside.x - kTooltipGap - now.width;
  const double top =
      std::clamp(beside.centre().y - now.height / 2, kTooltipTop, kTooltipBottom - now.height);
  const Point from = game.mcGamePlayUI->stageToLocal({now.x, now.y});
  const Point to = game.mcGamePlayUI->stageToLocal({left, top});
  for (Clip* piece : {card, field})
    piece->setPosition(piece->x() + to.x - from.x, piece->y() + to.y - from.y);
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
  setTooltip(*this, itemName(std::size_t(e.currentTarget->currentFrame())), e.currentTarget);
}

void GameContainer::mouseOut(Event&) {
  setTooltip(*this, {}, nullptr);
}

void GameContainer::hideTooltip() {
  setTooltip(*this, {}, nullptr);
}

}  // namespace latchkey::engine
