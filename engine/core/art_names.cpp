/*
 * Turns a game's art tables into a flat list of the scene, path and label names its code relies
 * on. The constructor does all the work, walking one table after another. Names tied to a fixed
 * scene go straight to add(), while names inside a clip are repeated for the scenes where the
 * tables place that clip. Everything ends in add(), which drops duplicates, so tables may overlap
 * freely.
 */
#include "engine/core/art_names.hpp"

#include <algorithm>
#include <utility>

namespace latchkey::engine {

std::string numberedName(const std::string& prefix, int n) {
  return prefix + std::to_string(n);
}

// The parameter has been moved from once the body runs, so the loops must read tables_, not
// tables.
ArtNameList::ArtNameList(ArtTables tables) : tables_(std::move(tables)) {
  for (const SceneEntry& scene : tables_.scenes) add(scene.label, "");
  add("zoom61", "");
  add("zoom62", "");
  for (const RoomArt& room : tables_.rooms) {
    for (const std::string& hidden : room.hidden) add(room.label, hidden);
    for (const std::string& clip : room.sceneClips) add(room.label, clip);
  }
  for (const auto& [clip, scene] : tables_.clipScenes) add(scene, clip);

  for (const auto& [item, scene] : tables_.freeObjectScenes) add(scene, numberedName("obj", item));
  // A pickup with no holder adds nothing here; one with a holder is listed as a child of it, such
  // as "box.obj7" for item 7 in "box".
  for (const Pickup& pickup : tables_.pickups)
    if (!pickup.holder.empty())
      addWhereShown(pickup.holder, pickup.holder + "." + numberedName("obj", pickup.item));

  for (const DropRule& rule : tables_.dropRules) {
    add(rule.scene, rule.target);
    for (const std::string& part : rule.parts) addWhereShown(rule.target, rule.target + "." + part);
  }
  for (const DialLockRule& lock : tables_.dialLocks) {
    addWhereShown(lock.clip, lock.clip, lock.label);
    // Counting starts at 1, so entry 0 of the answer has no dial: an answer of size 5 gives dials
    // 1 to 4. The cast to int makes an empty answer give none.
    for (int k = 1; k < int(lock.answer->size()); ++k)
      addWhereShown(lock.clip, lock.clip + "." + numberedName(lock.prefix, k));
    // "lock1" is a path of its own on the scene, not a child of the lock's clip, and is not
    // required in rooms that merely list the clip.
    addClipInOwnScenes(lock.clip, "lock1");
  }
  for (const ClickMoveRule& move : tables_.clickMoves)
    addWhereShown(move.clip, move.clip, move.label);
  for (const ClickPuzzleRule& puzzle : tables_.clickPuzzles) {
    for (int n = 1; n <= puzzle.buttons; ++n)
      addWhereShown(puzzle.clip, puzzle.clip + "." + numberedName("q", n));
    addClipInOwnScenes(puzzle.clip, "loadMc1");
  }
  for (const CollectionView& view : tables_.collectionViews)
    for (int k = 1; k <= int(view.parts.size()); ++k) add(view.view, numberedName("i", k));
}

// The linear search keeps the first occurrence and the order of the tables. Names differing only
// in label count as separate entries.
void ArtNameList::add(const std::string& scene, const std::string& path, const std::string& label) {
  ArtName name{scene, path, label};
  if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(name);
}

// A clip can be placed by clipScenes, by a room's sceneClips or by both. One found in neither adds
// no name and raises no error.
void ArtNameList::addWhereShown(const std::string& clip, const std::string& path,
                                const std::string& label) {
  addClipInOwnScenes(clip, path, label);
  for (const RoomArt& room : tables_.rooms)
    if (std::count(room.sceneClips.begin(), room.sceneClips.end(), clip))
      add(room.label, path, label);
}

void ArtNameList::addClipInOwnScenes(const std::string& clip, const std::string& path,
                                     const std::string& label) {
  for (const auto& [name, scene] : tables_.clipScenes)
    if (name == clip) add(scene, path, label);
}

}  // namespace latchkey::engine
