// latchkey --explore: a seeded random player (explore_events.hpp) plays the app headless,
// and after every event the explore session checks what must always hold. With --finish it
// also plays the open game to its end from states it reaches, from a copy of the saves,
// then goes on from that copy.
//
// The first event that breaks a rule ends the run: its events are written out as a script
// that replays it, shrunk by dropping events while the same rule still breaks, with the
// rule and the seed in its first lines, and the run exits 1. A clean run prints what it
// covered and exits 0.
#pragma once

#include <ostream>

#include "app/command_line.hpp"
#include "app/game_registry.hpp"

namespace latchkey {

int explore(const AppOptions& options, std::ostream& out, std::ostream& err,
            const GameRegistry& games = shippedGames());

}  // namespace latchkey
