// The latchkey program: the launcher on the stage, shown in a window or driven headless,
// with the games it was built with.
#pragma once

#include "app/game_registry.hpp"

namespace latchkey {

// What main() does: the exit status of the whole run.
int runProgram(int argc, char** argv, const GameRegistry& games);

}  // namespace latchkey
