// What the player sees where a game should be when it could not be loaded: that it could
// not, and what is wrong, in words that can be passed on to the maker. The home button
// beside it leads back to the menu as from any game.
#pragma once

#include <string>

#include "platform/stage/clip.hpp"

namespace latchkey::launcher {

Clip::Ptr makeLoadProblem(const std::string& why);

}  // namespace latchkey::launcher
