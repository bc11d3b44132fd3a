// The two finales, `zm25_mc` and `zm39_mc`: filled part by part, they wait on frame 3 until
// their mini-puzzle is solved or skipped, then close. The closing of `zm39_mc` ends play.
#include "engine/puzzles/mini_puzzle_gate.hpp"
#include "engine/scenes/scene_clip_actions.hpp"
#include "games/g1/g1_game.hpp"

namespace latchkey::g1 {
namespace {

const engine::MiniPuzzleGate kZm25{"zm25_mc",  "puzzle24", "puzzle61",
                                   "puzzle47", "zoom61",   "zoom25"};
const engine::MiniPuzzleGate kZm39{"zm39_mc",  "puzzle45", "puzzle62",
                                   "puzzle48", "zoom62",   "zoom39"};

}  // namespace

void G1Game::startzm25_mc() {
  engine::startAtGate(*this, kZm25);
}

void G1Game::startzm25_mc3() {
  engine::waitForMiniPuzzle(*this, kZm25);
}

void G1Game::roomzm25_mc3() {
  engine::waitInRoom(*this, kZm25);
}

void G1Game::stopzm25_mc() {
  engine::finishClip(*this, "zm25_mc");
  pickup(24);
}

void G1Game::startzm39_mc() {
  engine::startAtGate(*this, kZm39);
}

void G1Game::startzm39_mc3() {
  engine::waitForMiniPuzzle(*this, kZm39);
}

void G1Game::roomzm39_mc3() {
  engine::waitInRoom(*this, kZm39);
}

void G1Game::stopzm39_mc() {
  if (Clip* clip = find("zm39_mc")) clip->stop();
  endOfPlay();
}

}  // namespace latchkey::g1
