/*
 * Turns rows of a game's tables into calls on its container. A row is found by item number or view
 * name, and the game's progress variables then decide which clips show. When two rows match, the
 * first wins, and without a match the call ends with nothing changed.
 */
#include "engine/scenes/scene_tables.hpp"

#include <algorithm>

namespace latchkey::engine {

std::string pickupVariable(const Pickup& pickup) {
  return pickup.variable.empty() ? "puzzle" + std::to_string(pickup.item) : pickup.variable;
}

namespace {

const Pickup* pickupOf(const std::vector<Pickup>& pickups, int item) {
  auto it = std::find_if(pickups.begin(), pickups.end(),
                         [item](const Pickup& p) { return p.item == item; });
  return it == pickups.end() ? nullptr : &*it;
}

Clip* objectOf(GameContainer& game, const Pickup& pickup) {
  // Item 4 held in `box` gives the path `box.obj4`; with no holder it is just `obj4`.
  std::string object = "obj" + std::to_string(pickup.item);
  return game.find(pickup.holder.empty() ? object : pickup.holder + "." + object);
}

}  // namespace

void offerPickup(GameContainer& game, const std::vector<Pickup>& pickups, int item) {
  const Pickup* pickup = pickupOf(pickups, item);
  if (!pickup) return;
  game.offerObject(pickup->channel, objectOf(game, *pickup), item, pickupVariable(*pickup),
                   pickup->takenLevel);
}

void showCollection(GameContainer& game, const std::vector<CollectionView>& views,
                    const std::string& view) {
  auto it = std::find_if(views.begin(), views.end(),
                         [&](const CollectionView& v) { return v.view == view; });
  if (it == views.end()) return;
  auto taken = [&game](const std::pair<std::string, int>& part) {
    return game.var(part.first) >= part.second;
  };
  // A row with no parts passes this test too, so its view counts as seen at once.
  if (std::all_of(it->parts.begin(), it->parts.end(), taken)) game.setVar(it->seenVariable, 1);
  // Clip names count from 1, so parts[0] drives `i1`.
  for (std::size_t k = 0; k < it->parts.size(); ++k)
    if (Clip* part = game.find("i" + std::to_string(k + 1))) part->setVisible(taken(it->parts[k]));
}

}  // namespace latchkey::engine
