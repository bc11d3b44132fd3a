// G3's rule tables: what the handlers and actions read instead of spelling each case out.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/puzzles/click_puzzle.hpp"
#include "engine/puzzles/lock_rules.hpp"
#include "engine/puzzles/mini_puzzle_gate.hpp"
#include "engine/scenes/scene_tables.hpp"

namespace latchkey::g3 {

const std::vector<engine::SceneEntry>& g3Scenes();

// A progress variable at or above a level.
struct Level {
  std::string variable;
  int level;
};

// Once every condition holds, the room hides these clips. Most rules have one condition;
// a close-up that holds two objects stays reachable until both are taken.
struct HideRule {
  std::vector<Level> when;
  std::vector<std::string> hidden;
};
struct Room {
  std::string label;
  std::vector<HideRule> hides;          // tested in this order
  std::vector<std::string> sceneClips;  // copies of its close-ups' scene clips, and the door
};
const std::vector<Room>& g3Rooms();
// Whether every condition of the rule holds, for the shared room step.
bool hideRuleHolds(const engine::GameContainer& game, const HideRule& rule);

// Every object that gives an item: free in its close-up, or inside a scene clip whose end
// action offers it.
const std::vector<engine::Pickup>& g3Pickups();
// The close-up that holds each free object, by item.
const std::vector<std::pair<int, std::string>>& g3FreeObjectScenes();

// Dial answers, by dial number; entry 0 is unused.
extern const std::vector<int> ansarrzzm12;
extern const std::vector<int> ansarrzzm20;
extern const std::vector<int> ansarrzzm22;
extern const std::vector<int> ansarrzzm32;
extern const std::vector<int> ansarrzzm38;

const std::vector<engine::DialLockRule>& g3DialLocks();
const std::vector<engine::ClickMoveRule>& g3ClickMoves();
// The six click puzzles, "zm23", "zm25", "zm26", "zm28", "zm30" and "zm36" in that order.
const std::vector<engine::ClickPuzzleRule>& g3ClickPuzzles();

// A set target: any item of the set fills the next free part; part k belongs to flag k.
struct SetTarget {
  std::string scene;
  std::string target;
  std::vector<int> items;
  std::vector<std::string> flags;  // in the order they fill
};
const std::vector<SetTarget>& g3SetTargets();

// A target opened by its one item; the knife's two targets leave the bar as it is.
struct SingleTarget {
  std::string scene;
  std::string target;
  int item;
  std::string flag;
  bool compacts;
};
const std::vector<SingleTarget>& g3SingleTargets();

// The two finales that wait on frame 2 for their mini-puzzle and close from frame 4.
const std::vector<engine::MiniPuzzleGate>& g3Finales();
constexpr int kFinaleWaitFrame = 2;

// The scene clip of each close-up and inspect view that holds one, with its scene.
const std::vector<std::pair<std::string, std::string>>& g3ClipScenes();

}  // namespace latchkey::g3
