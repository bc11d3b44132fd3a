// A target that waits on a frame for its mini-puzzle: filled by drops, its opening stops
// there; in its close-up it sends the player into the mini-puzzle until that is solved or
// skipped, then plays its closing part once. A room's copy only shows how far it has got.
#pragma once

#include <string>

#include "engine/core/game_container.hpp"

namespace latchkey::engine {

struct MiniPuzzleGate {
  std::string clip;        // the waiting scene clip
  std::string completion;  // 1 once the drops have filled it
  std::string miniPuzzle;  // 1 once the mini-puzzle is solved or skipped
  std::string finale;      // set to 1 when the closing part starts
  std::string miniScene;   // the mini-puzzle's scene
  std::string closeUp;     // the close-up the clip waits in
  int waitFrame = 3;       // where the opening stops
  int closingFrom = 4;     // the first frame of the closing part
};

// The start action: stop; once filled, go to the waiting frame (which runs its action),
// else show the parts placed so far.
void startAtGate(GameContainer& game, const MiniPuzzleGate& gate);

// The action on the waiting frame in the close-up.
void waitForMiniPuzzle(GameContainer& game, const MiniPuzzleGate& gate);
// The action on the waiting frame in the room: stop, or show the end once the finale began.
void waitInRoom(GameContainer& game, const MiniPuzzleGate& gate);

}  // namespace latchkey::engine
