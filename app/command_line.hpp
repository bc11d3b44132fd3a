// The app's command line: what the player or a test asked for when starting it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/game_registry.hpp"

namespace latchkey {

struct AppOptions {
  bool headless = false;
  std::string script;   // empty: no script
  std::string dataDir;  // where saves go; empty: the user's data directory
  bool noAds = false;
  std::string
      game;  // one registered game alone, from the start of its timeline; empty: the launcher
  bool fullscreen = false;
  std::string lang;  // a display language code for this run ("ja"); empty: the player's own

  // --explore: a seeded random player instead of a script (headless).
  bool explore = false;
  std::uint64_t seed = 1;
  int events = 10000;
  bool finish = false;  // run the finisher from states the player reaches
  int finishEvery = 0;  // events between those states; 0: a few per run
  int drawEvery = 100;  // events between drawn frames; 0: draw none
  std::string shrink;   // a failing script to replay and shrink instead of exploring
  int shrinkSeconds = 180;
};

// Fills options from the arguments, or returns the exit status when the app should stop now:
// 0 after --help or --version, 2 after a wrong flag or value (said on stderr). --game takes
// the ids of the games given.
std::optional<int> parseCommandLine(int argc, char** argv, AppOptions& options,
                                    const GameRegistry& games = shippedGames());

}  // namespace latchkey
