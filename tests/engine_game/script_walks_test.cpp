// Every script beside this file (the folder's CMakeLists.txt aside) walks the fixture game as
// a player would; each runs on a fresh session with empty saves and must reach its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/script/script_file.hpp"
#include "tests/engine_game/fixture_session.hpp"

namespace latchkey::testing {
namespace {

std::filesystem::path scriptsDir() {
  return std::filesystem::path(LATCHKEY_SOURCE_DIR) / "tests" / "engine_game";
}

std::vector<std::string> scriptNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(scriptsDir()))
    if (entry.path().extension() == ".txt" && entry.path().stem() != "CMakeLists")
      names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ScriptWalk : public ::testing::TestWithParam<std::string> {};

TEST_P(ScriptWalk, RunsToItsEnd) {
  FixtureSession session;
  std::ostringstream err;
  int status = runScriptFile(session.runner(), scriptsDir() / (GetParam() + ".txt"), err);
  EXPECT_EQ(status, 0) << err.str();
}

INSTANTIATE_TEST_SUITE_P(FixtureGame, ScriptWalk, ::testing::ValuesIn(scriptNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace latchkey::testing
