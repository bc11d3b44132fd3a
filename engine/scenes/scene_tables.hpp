// The table shapes every game fills in for its scenes, and the small steps that read them:
// the scenes a game binds, room hide rules, pickups offered on a take-object channel, and
// inspect views that show which of a set of items are taken.
// A game keeps the rows; these functions keep each game from spelling the steps out again.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_container.hpp"

namespace latchkey::engine {

// A scene the game binds: rooms record the scene, close-ups record it and their room (the
// back target), inspect views do neither.
struct SceneEntry {
  using Kind = SceneKind;
  std::string label;
  Kind kind;
  std::string room;  // close-ups only
};

// Once `variable` reaches `level`, the scene hides these clips.
struct HideRule {
  std::string variable;
  int level;
  std::vector<std::string> hidden;
};

// A room: what it hides as progress grows, and the copies of its close-ups' scene clips
// that it binds the close-ups' actions to.
struct Room {
  std::string label;
  std::vector<HideRule> hides;  // tested in this order
  std::vector<std::string> sceneClips;
};

// Where item K's object `objK` lies: `holder` empty means free in its scene, else inside
// that scene clip. The object is hidden once `variable` has reached `takenLevel`.
struct Pickup {
  int item;
  std::string holder;
  int takenLevel;
  std::string variable = {};  // empty: "puzzle" followed by the item number
  int channel = 1;            // take-object channel 1..4
};
// Offers (or hides) the object of `item`'s row; an item without a row changes nothing.
void offerPickup(GameContainer& game, const std::vector<Pickup>& pickups, int item);
std::string pickupVariable(const Pickup& pickup);

// An inspect view that shows, as its parts `i1`.., which of a set of items have been taken,
// and counts as seen once all of them have.
struct CollectionView {
  std::string view;
  std::vector<std::pair<std::string, int>> parts;  // variable and level of i1, i2, ...
  std::string seenVariable;
};
// Shows the parts of `view`'s row and sets its seen variable to 1 when all are taken.
void showCollection(GameContainer& game, const std::vector<CollectionView>& views,
                    const std::string& view);

}  // namespace latchkey::engine
