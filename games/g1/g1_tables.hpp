// G1's rule tables: what the handlers read instead of spelling each case out in code.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/puzzles/click_puzzle.hpp"
#include "engine/puzzles/lock_rules.hpp"
#include "engine/scenes/scene_tables.hpp"

namespace latchkey::g1 {

using SceneEntry = engine::SceneEntry;
const std::vector<SceneEntry>& g1Scenes();
// The close-up or inspect view that holds each scene clip (rooms hold copies).
const std::vector<std::pair<std::string, std::string>>& g1ClipScenes();
// The close-up where each free object lies, by item.
const std::vector<std::pair<int, std::string>>& g1FreeObjectScenes();

using HideRule = engine::HideRule;
using Room = engine::Room;
const std::vector<Room>& g1Rooms();

// Item K's object `objK`, with `puzzle` K as its variable.
using Pickup = engine::Pickup;
const std::vector<Pickup>& g1Pickups();

// Dial answers, by dial number; entry 0 is unused.
extern const std::vector<int> ansarrzzm10_mc;
extern const std::vector<int> ansarrzzm16_mc;
extern const std::vector<int> ansarrzzm18_mc;

using DialLockRule = engine::DialLockRule;
const std::vector<DialLockRule>& g1DialLocks();

using ClickMoveRule = engine::ClickMoveRule;
const std::vector<ClickMoveRule>& g1ClickMoves();

// Press orders of the click puzzles, by press; entry 0 is unused.
extern const std::vector<int> zm4_mcfrmarr;
extern const std::vector<int> zm20_mcfrmarr;
extern const std::vector<int> zm34_mcfrmarr;

using ClickPuzzleRule = engine::ClickPuzzleRule;
const std::vector<ClickPuzzleRule>& g1ClickPuzzles();

using CollectionView = engine::CollectionView;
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
