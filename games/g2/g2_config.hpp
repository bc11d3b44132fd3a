// G2's tables and settings as the engine takes them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_config.hpp"

namespace latchkey::g2 {

engine::GameConfig g2Config();
// The music of the rooms, as a score.
Score g2Music();

std::vector<std::string> g2ProgressVariables();
// Item names by item frame; entry 0 is "".
std::vector<std::string> g2ItemNames();
std::vector<engine::DropRule> g2DropRules();
engine::Solution g2Solution();
std::vector<engine::SweepRule> g2SweepRules();

}  // namespace latchkey::g2
