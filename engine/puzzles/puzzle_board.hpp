// The board clip a mini-puzzle scene lays its pieces out on ("puzz61", "puzz62"). A game's
// mini-puzzle reaches its cells, pieces, buttons and lines as named children of the board.
#pragma once

#include <string>

#include "engine/core/game_container.hpp"

namespace latchkey::engine {

// The board's child `name`; null when the scene has no such board or the board no such child.
Clip* boardPart(GameContainer& game, const std::string& board, const std::string& name);
// The board's numbered child `prefix` k ("i3", "q7").
Clip* boardPart(GameContainer& game, const std::string& board, const std::string& prefix, int k);

}  // namespace latchkey::engine
