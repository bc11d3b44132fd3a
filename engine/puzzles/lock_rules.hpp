// The rows a game gives for its dial locks and click-moves, and the start-action step that
// arms one from its row. Each lock has one dial per answer entry; all open from the label
// "a1" with the sound "slide" unless the row says otherwise.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_container.hpp"

namespace latchkey::engine {

struct DialLockRule {
  std::string clip;
  const std::vector<int>* answer;  // the frame of dial k at index k; entry 0 unused
  std::string clueVariable;        // the lock opens only once this is 1 or more
  std::string variable;            // raised by one when the lock opens
  std::string label = "a1";
  std::string prefix = "q";
  std::string sound = "slide";
};

struct ClickMoveRule {
  std::string clip;
  std::string variable;  // raised by one when the clip is touched
  std::string label = "a1";
  std::string sound = "slide";
};

// Starts the dial lock of `clip`'s row with the scene's lock button `lock1` (a room's copy
// has none, so it never opens) and the variable's current value as base.
void armDialLock(GameContainer& game, const std::vector<DialLockRule>& rules,
                 const std::string& clip);
// Starts the click-move of `clip`'s row with the variable's current value as base.
void armClickMove(GameContainer& game, const std::vector<ClickMoveRule>& rules,
                  const std::string& clip);

// On entering a lock's close-up its button `lock1` rests on frame 1, open lock or not.
void restLockButton(GameContainer& game);

// The start action of a lock's or click-move's clip: once its row's variable is 1 or more
// the clip shows its last frame (its end action follows), before that it is armed. A clip
// without a row changes nothing.
void startDialLockClip(GameContainer& game, const std::vector<DialLockRule>& rules,
                       const std::string& clip);
void startClickMoveClip(GameContainer& game, const std::vector<ClickMoveRule>& rules,
                        const std::string& clip);

}  // namespace latchkey::engine
