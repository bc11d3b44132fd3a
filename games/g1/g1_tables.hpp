// G1's rule tables: what the handlers read instead of spelling each case out in code.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace latchkey::g1 {

// A scene the game binds: rooms record the scene, close-ups record it and their room,
// inspect views do neither. `room` is the back target of a close-up.
struct SceneEntry {
  enum class Kind { Room, CloseUp, InspectView };
  std::string label;
  Kind kind;
  std::string room;
};
const std::vector<SceneEntry>& g1Scenes();

// Once `variable` reaches `level`, the room hides these clips.
struct HideRule {
  std::string variable;
  int level;
  std::vector<std::string> hidden;
};
struct Room {
  std::string label;
  std::vector<HideRule> hides;          // tested in this order
  std::vector<std::string> sceneClips;  // copies of its close-ups' scene clips
};
const std::vector<Room>& g1Rooms();

// Where item K's object `objK` lies (`holder` empty: free in its close-up, else inside that
// scene clip), and the level of `puzzleK` once it has been taken.
struct Pickup {
  int item;
  std::string holder;
  int takenLevel;
};
const std::vector<Pickup>& g1Pickups();

// Dial answers, by dial number; entry 0 is unused.
extern const std::vector<int> ansarrzzm10_mc;
extern const std::vector<int> ansarrzzm16_mc;
extern const std::vector<int> ansarrzzm18_mc;

struct DialLockRule {
  std::string clip;
  const std::vector<int>* answer;
  std::string clueVariable;
  std::string variable;
};
const std::vector<DialLockRule>& g1DialLocks();

struct ClickMoveRule {
  std::string clip;
  std::string variable;
};
const std::vector<ClickMoveRule>& g1ClickMoves();

// Press orders of the click puzzles, by press; entry 0 is unused.
extern const std::vector<int> zm4_mcfrmarr;
extern const std::vector<int> zm20_mcfrmarr;
extern const std::vector<int> zm34_mcfrmarr;

// A click puzzle: buttons "q"1.."q"`buttons` of `clip`, enabled once `enabledBy` is 1 or more;
// solving it sets `variable` and plays the clip from `playFrom`.
struct ClickPuzzleRule {
  std::string clip;
  int buttons;
  const std::vector<int>* answer;
  std::string enabledBy;
  std::string variable;
  int playFrom;
};
const std::vector<ClickPuzzleRule>& g1ClickPuzzles();

// An inspect view that shows, as parts `i1`.., which of a set of items has been taken, and
// counts as seen once all of them have.
struct CollectionView {
  std::string view;
  std::vector<std::pair<std::string, int>> parts;  // variable and level of i1, i2, ...
  std::string seenVariable;
};
const std::vector<CollectionView>& g1CollectionViews();

// The grid puzzle: tile values by cell frame (17 is the empty cell), its quarters as board
// cell numbers and the sums they must reach.
extern const std::array<int, 18> z61Qarr;
extern const std::array<std::array<int, 4>, 4> z61Quarters;
extern const std::array<int, 4> z61Sums;
constexpr int kGridCells = 16;
constexpr int kEmptyCell = 17;
constexpr int kJigsawPieces = 19;

}  // namespace latchkey::g1
