// Releasing an item from the bar over a target: the game's drop rules, tried in order.
#pragma once

#include <string>

#include "engine/core/game_container.hpp"

namespace latchkey::engine {

// Applies every rule that holds for the released slot clip; the identity and slot number
// are the ones it had when it was released.
void applyDropRules(GameContainer& game, Clip& slotClip, const std::string& identity,
                    int slotNumber);

}  // namespace latchkey::engine
