// G2's rule tables: what the handlers read instead of spelling each case out in code.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/puzzles/click_puzzle.hpp"
#include "engine/puzzles/lock_rules.hpp"
#include "engine/puzzles/mini_puzzle_gate.hpp"
#include "engine/scenes/scene_tables.hpp"

namespace latchkey::g2 {

using engine::CollectionView;
using engine::DialLockRule;
using engine::HideRule;
using engine::Pickup;
using engine::Room;
using engine::SceneEntry;

// Every scene G2 binds, with the room each close-up returns to.
const std::vector<SceneEntry>& g2Scenes();
// The close-up where each free object lies, by item.
const std::vector<std::pair<int, std::string>>& g2FreeObjectScenes();

// The four rooms, "main1" to "main4" in that order.
const std::vector<Room>& g2Rooms();

// Item K's object `objK`, with `puzzle` K as its variable: free in its close-up (hidden at
// level 1) or inside a scene clip (offered by its end action, hidden at level 2).
const std::vector<Pickup>& g2Pickups();

// Dial answers, by dial number; entry 0 is unused.
extern const std::vector<int> ansarrzzm6_mc;
extern const std::vector<int> ansarrzzm9_mc;
extern const std::vector<int> ansarrzzm18_mc;
extern const std::vector<int> ansarrzzm24_mc;
extern const std::vector<int> ansarrzzm26_mc;
extern const std::vector<int> ansarrzzm32_mc;
const std::vector<DialLockRule>& g2DialLocks();
const std::vector<engine::ClickMoveRule>& g2ClickMoves();
// The three click puzzles, "zm4_mc", "zm14_mc" and "zm29_mc" in that order.
const std::vector<engine::ClickPuzzleRule>& g2ClickPuzzles();

// The close-ups that count as seen on every entry, and the variable each sets (read off the
// scene table).
struct ClueView {
  std::string closeUp;
  std::string variable;
};
const std::vector<ClueView>& g2ClueViews();

// "iner2" and "iner3": the clue pieces shown together.
const std::vector<CollectionView>& g2CollectionViews();

// The two receptacles that wait on frame 3 for their mini-puzzle.
extern const engine::MiniPuzzleGate kZm16Gate;
extern const engine::MiniPuzzleGate kZm33Gate;

}  // namespace latchkey::g2
