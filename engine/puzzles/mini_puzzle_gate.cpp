/*
 * Steers a gated clip by three variables read in turn: completion, mini-puzzle, finale.
 * startAtGate sends a filled clip to its waiting frame, whose action is waitForMiniPuzzle in the
 * close-up and waitInRoom in a room.
 */
#include "engine/puzzles/mini_puzzle_gate.hpp"

#include "engine/scenes/scene_clip_actions.hpp"

namespace latchkey::engine {

void startAtGate(GameContainer& game, const MiniPuzzleGate& gate) {
  Clip* clip = game.find(gate.clip);
  if (!clip) return;
  clip->stop();
  if (game.var(gate.completion) >= 1)
    clip->gotoAndStop(gate.waitFrame);
  else
    showPlacedParts(game, gate.clip);
}

void waitForMiniPuzzle(GameContainer& game, const MiniPuzzleGate& gate) {
  Clip* clip = game.find(gate.clip);
  if (!clip) return;
  clip->stop();
  if (game.var(gate.finale) >= 1) {
    clip->gotoAndStop(clip->totalFrames());
    return;
  }
  if (game.var(gate.completion) < 1) return;
  if (game.var(gate.miniPuzzle) >= 1) {
    // Set before the closing part plays, so a later visit goes straight to the last frame instead
    // of replaying it.
    game.setVar(gate.finale, 1);
    clip->gotoAndPlay(gate.closingFrom);
  } else if (game.currentScene() == gate.closeUp) {
    game.goToScene(gate.miniScene);
  }
}

void waitInRoom(GameContainer& game, const MiniPuzzleGate& gate) {
  Clip* clip = game.find(gate.clip);
  if (!clip) return;
  clip->stop();
  if (game.var(gate.finale) >= 1) clip->gotoAndStop(clip->totalFrames());
}

}  // namespace latchkey::engine
