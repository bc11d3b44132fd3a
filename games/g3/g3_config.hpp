// G3's tables and settings as the engine takes them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_config.hpp"

namespace latchkey::g3 {

engine::GameConfig g3Config();
// The music of the rooms, as a score.
Score g3Music();

// The progress variables G3 loads, resets and stores together.
std::vector<std::string> g3ProgressVariables();
// Item names by item frame; entry 0 is "".
std::vector<std::string> g3ItemNames();
std::vector<engine::DropRule> g3DropRules();
engine::Solution g3Solution();

}  // namespace latchkey::g3
