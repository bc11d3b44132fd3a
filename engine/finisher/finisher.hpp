// Finishing a game from wherever play stands. The finisher reads the game's solution table,
// takes the first step not yet done, walks to the scene that step needs and does it; then the
// next, until the completion screen shows. It plays through the real stage as a player would,
// with taps and drags at points where the stage's own hit test reaches the clip meant, and it
// runs the clock by hand while animations play, so a run takes no real time and always goes
// the same way. On its way it closes what covers play (the like-page card, the pause, info
// and sound panels, a hint card, a skip panel it did not open) and lets go of a held item.
//
// It knows no game: the steps come from the game's table, the ways between scenes from the
// art of its timeline (hotspots are clips named after the scene they open), the inspect views
// from the game's inspect items.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace latchkey {
class ScriptRunner;
}

namespace latchkey::engine {

class GameContainer;

// One thing a player would do next.
struct FinisherAction {
  enum class Kind {
    Tap,      // touch `path`
    Drag,     // drag `path` (an inventory item, "item:K") onto `to`
    Release,  // let go of the item held
    Wait,     // let the clock run: something is on its way (a scene, the end of play)
    Stuck,    // nothing leads on: `reason` says why
  };
  Kind kind = Kind::Wait;
  std::string path;  // a dotted path from the game timeline, or "item:K"
  std::string to;
  std::string step;    // the step it serves, as the table's step reads in a message
  std::string reason;  // Stuck: what is missing
};

// What the finisher would do next, without doing it (the seed of a hint): null once the
// completion screen shows.
std::optional<FinisherAction> nextFinisherAction(GameContainer& game);

struct FinishHooks {
  // Clears what covers the game from outside it (the app's own pause panel, say) with real
  // touches; returns whether it did anything. Run before every move.
  std::function<bool(ScriptRunner&)> clearOutside;
};

// Plays the game on to "cong". Throws ScriptFailure naming the step it could not do, with the
// scene and the progress it was in, when play has reached a dead end (or the table is wrong).
void finishGame(ScriptRunner& runner, GameContainer& game, const FinishHooks& hooks = {});

}  // namespace latchkey::engine
