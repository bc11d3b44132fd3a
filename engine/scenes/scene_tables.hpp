// The table shapes every game fills in for its scenes, and the small steps that read them:
// the list of bound scenes turned into content handlers, room hide rules, pickups offered
// on a take-object channel, and inspect views that show which of a set of items are taken.
// A game keeps the rows; these functions keep each game from spelling the steps out again.
#pragma once

#include <map>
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

// Close-ups "zoom" N for each N, all returning to `room`.
struct CloseUpGroup {
  std::string room;
  std::vector<int> numbers;
};
// Every scene of a game: rooms "main1".."main`rooms`", the close-ups group by group, then
// inspect views "iner1".."iner`inspectViews`".
std::vector<SceneEntry> gameScenes(int rooms, const std::vector<CloseUpGroup>& closeUps,
                                   int inspectViews);

// The scenes as the container takes them, each wired by its content (`contents` by label; a
// scene without content only records itself).
template <class Game>
std::map<std::string, GameContainer::ContentScene> contentScenes(
    Game& game, const std::vector<SceneEntry>& scenes,
    const std::map<std::string, void (Game::*)()>& contents) {
  std::map<std::string, GameContainer::ContentScene> bound;
  for (const SceneEntry& scene : scenes) {
    GameContainer::ContentScene& entry = bound[scene.label];
    entry.kind = scene.kind;
    entry.room = scene.room;
    if (auto it = contents.find(scene.label); it != contents.end())
      entry.wire = [&game, member = it->second] { (game.*member)(); };
  }
  return bound;
}

// Once `variable` reaches `level`, the scene hides these clips.
struct HideRule {
  std::string variable;
  int level;
  std::vector<std::string> hidden;
};
// Tests the rules in order; a clip the scene lacks is skipped.
void applyHideRules(GameContainer& game, const std::vector<HideRule>& rules);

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
