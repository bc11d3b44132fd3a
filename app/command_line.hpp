// The app's command line: what the player or a test asked for when starting it.
#pragma once

#include <optional>
#include <string>

namespace latchkey {

struct AppOptions {
  bool headless = false;
  std::string script;   // empty: no script
  std::string dataDir;  // where saves go; empty: the user's data directory
  bool noAds = false;
  std::string game;  // G1, G2 or G3 alone, from the start of its timeline; empty: the launcher
  bool fullscreen = false;
  std::string lang;  // a display language code for this run ("ja"); empty: the player's own
};

// Fills options from the arguments, or returns the exit status when the app should stop now:
// 0 after --help or --version, 2 after a wrong flag or value (said on stderr).
std::optional<int> parseCommandLine(int argc, char** argv, AppOptions& options);

}  // namespace latchkey
