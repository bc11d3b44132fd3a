// Script commands about the open game: which scene it shows, its progress variables and
// input lock, and its inventory bar, driven as a player drives it: items are found by what
// they show ("item:4"), and a touch on an item scrolled out of the bar's window first drags
// the bar's scroll bar until the item shows.
#pragma once

#include <functional>

#include "engine/finisher/finisher.hpp"

namespace latchkey {
class ScriptRunner;
}

namespace latchkey::engine {

class GameContainer;

// `openGame` gives the container of the game on the stage, or null when none is open.
// Registers: expect scene LABEL, expect var NAME VALUE, expect locked, expect unlocked,
// scroll FRACTION, the path prefix "item:", tap, press and drag that scroll to an item, and
// finish, which plays the open game on to its completion screen (`finishHooks` clear what
// covers the game from outside it).
void addGameCommands(ScriptRunner& runner, std::function<GameContainer*()> openGame,
                     FinishHooks finishHooks = {});

}  // namespace latchkey::engine
