// One name a game's code reaches in its art: a scene label of `gameMc`, an instance path
// on that scene and a frame label the clip there must carry. Each game lists every such
// name from the tables its code reads, so that a test can hold the art against the code.
//
// The tables every game shares (scenes, rooms, pickups, drops, locks, click puzzles and
// collection views) give most of the names; `ArtNameList` reads them in one go and the game
// adds the names of its own mini-puzzles and extras.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_config.hpp"
#include "engine/puzzles/click_puzzle.hpp"
#include "engine/puzzles/lock_rules.hpp"
#include "engine/scenes/scene_tables.hpp"

namespace latchkey::engine {

struct ArtName {
  std::string scene;  // the scene label of gameMc
  std::string path;   // a dotted instance path from gameMc on that scene ("" for the scene)
  std::string label;  // a frame label the clip at `path` must carry ("" for none)
  friend bool operator==(const ArtName&, const ArtName&) = default;
};

// What a room shows in its art: the clips its hide rules name and the copies of its
// close-ups' scene clips.
struct RoomArt {
  std::string label;
  std::vector<std::string> hidden;
  std::vector<std::string> sceneClips;
};

// Any room table whose rows have a label, hide rules with `hidden` clips, and scene clips.
template <class RoomRow>
std::vector<RoomArt> roomArtOf(const std::vector<RoomRow>& rooms) {
  std::vector<RoomArt> art;
  for (const RoomRow& room : rooms) {
    RoomArt& row = art.emplace_back(RoomArt{room.label, {}, room.sceneClips});
    for (const auto& rule : room.hides)
      row.hidden.insert(row.hidden.end(), rule.hidden.begin(), rule.hidden.end());
  }
  return art;
}

// One game's shared tables, as far as they name things in its art.
struct ArtTables {
  std::vector<SceneEntry> scenes;
  std::vector<RoomArt> rooms;
  // The close-up or inspect view that holds each scene clip (rooms hold copies).
  std::vector<std::pair<std::string, std::string>> clipScenes;
  // The close-up where each free object lies, by item.
  std::vector<std::pair<int, std::string>> freeObjectScenes;
  std::vector<Pickup> pickups;
  std::vector<DropRule> dropRules;
  std::vector<DialLockRule> dialLocks;
  std::vector<ClickMoveRule> clickMoves;
  std::vector<ClickPuzzleRule> clickPuzzles;
  std::vector<CollectionView> collectionViews;
};

// The names in the order first added, without repeats.
class ArtNameList {
 public:
  // Starts with every name the shared tables give, and the two mini-puzzle scenes.
  explicit ArtNameList(ArtTables tables);

  void add(const std::string& scene, const std::string& path, const std::string& label = {});
  // In every scene that shows `clip`: its own close-up or view, and each room with a copy.
  void addWhereShown(const std::string& clip, const std::string& path,
                     const std::string& label = {});

  const std::vector<ArtName>& names() const { return names_; }

 private:
  // In the clip's own close-up or view alone, where its lock button or meter lies.
  void addClipInOwnScenes(const std::string& clip, const std::string& path,
                          const std::string& label = {});

  ArtTables tables_;
  std::vector<ArtName> names_;
};

// "prefix" N, the numbered instance names the art gives.
std::string numberedName(const std::string& prefix, int n);

}  // namespace latchkey::engine
