// G1's tables and settings as the engine takes them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_config.hpp"

namespace latchkey::g1 {

engine::GameConfig g1Config();
// The music of the rooms, as a score.
Score g1Music();

// The progress variables G1 shares with G2: loaded, reset and stored together.
std::vector<std::string> g1ProgressVariables();
// Item names by item frame; entry 0 is "".
std::vector<std::string> g1ItemNames();
std::vector<engine::DropRule> g1DropRules();
engine::Solution g1Solution();

}  // namespace latchkey::g1
