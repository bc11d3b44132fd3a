// The two receptacles that lead to a mini-puzzle: `zm16_mc` (pieces 7, 8, 12, 13, then
// "zoom61", then egg 14) and `zm33_mc` (pieces 23 to 26, then "zoom62", then the end of
// play). Filled, their opening stops on frame 3 until the mini-puzzle is solved or skipped.
#include "engine/puzzles/mini_puzzle_gate.hpp"
#include "engine/scenes/scene_clip_actions.hpp"
#include "games/g2/g2_game.hpp"
#include "games/g2/g2_tables.hpp"

namespace latchkey::g2 {

const engine::MiniPuzzleGate kZm16Gate{"zm16_mc",  "puzzle14", "puzzle61",
                                       "puzzle34", "zoom61",   "zoom16"};
const engine::MiniPuzzleGate kZm33Gate{"zm33_mc",  "puzzle31", "puzzle62",
                                       "puzzle40", "zoom62",   "zoom33"};

void G2Game::startzm16_mc() {
  engine::startAtGate(*this, kZm16Gate);
}

void G2Game::startzm16_mc3() {
  engine::waitForMiniPuzzle(*this, kZm16Gate);
}

void G2Game::roomzm16_mc3() {
  engine::waitInRoom(*this, kZm16Gate);
}

void G2Game::stopzm16_mc() {
  engine::finishClip(*this, "zm16_mc");
  pickup(14);
}

void G2Game::startzm33_mc() {
  engine::startAtGate(*this, kZm33Gate);
}

void G2Game::startzm33_mc3() {
  engine::waitForMiniPuzzle(*this, kZm33Gate);
}

void G2Game::roomzm33_mc3() {
  engine::waitInRoom(*this, kZm33Gate);
}

// The last frame of play: stopped here, so that it never loops back into its start action.
void G2Game::stopzm33_mc() {
  if (Clip* clip = find("zm33_mc")) clip->stop();
  endOfPlay();
}

}  // namespace latchkey::g2
