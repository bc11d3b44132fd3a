/*
 * Finds a board's children by name, building numbered names from prefix and number, so "i" and 3
 * give "i3".
 */
#include "engine/puzzles/puzzle_board.hpp"

namespace latchkey::engine {

Clip* boardPart(GameContainer& game, const std::string& board, const std::string& name) {
  Clip* clip = game.find(board);
  return clip ? clip->child(name) : nullptr;
}

Clip* boardPart(GameContainer& game, const std::string& board, const std::string& prefix, int k) {
  return boardPart(game, board, prefix + std::to_string(k));
}

}  // namespace latchkey::engine
