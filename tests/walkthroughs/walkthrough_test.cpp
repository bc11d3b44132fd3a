// Runs every walkthrough script (one folder per game: g1/, g2/, g3/) through the real app
// binary, headless and without ads, each on a fresh saves folder, as a player would play the
// game from the menu. The comment lines a script opens with say how it is run: "# ads: house"
// runs it with the house ads on instead, as the app starts by default; "# flags: ..." adds
// those words to the app's command line (for example "# flags: --game G1" plays G1 alone from
// its intro, "# flags: --lang ja" in Japanese). A script passes when the app exits 0; on a
// failure the app's own message (file, line, step, what it found) is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.hpp"
#include "tests/walkthroughs/app_runs.hpp"

namespace {

namespace fs = std::filesystem;
using latchkey::testing::appBinary;
using latchkey::testing::AppRun;
using latchkey::testing::runApp;
using latchkey::testing::TempFolder;

const fs::path kScriptDir = fs::path(LATCHKEY_SOURCE_DIR) / "tests" / "walkthroughs";

// Each script as "game/name", in a stable order.
std::vector<std::string> scriptNames() {
  std::vector<std::string> names;
  for (const auto& game : fs::directory_iterator(kScriptDir)) {
    if (!game.is_directory()) continue;
    for (const auto& entry : fs::directory_iterator(game.path()))
      if (entry.is_regular_file() && entry.path().extension() == ".txt")
        names.push_back(game.path().filename().string() + "/" + entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The comment lines a script opens with: a generated script's banner comes first, then what
// it asks of the run.
std::vector<std::string> openingComments(const fs::path& script) {
  std::ifstream in(script);
  std::vector<std::string> comments;
  for (std::string line; std::getline(in, line) && line.rfind('#', 0) == 0;)
    comments.push_back(line);
  return comments;
}

// The extra command-line words a script asks for, split on spaces.
std::vector<std::string> scriptFlags(const fs::path& script) {
  const std::string marker = "# flags:";
  std::vector<std::string> flags;
  for (const std::string& line : openingComments(script)) {
    if (line.rfind(marker, 0) != 0) continue;
    std::istringstream words(line.substr(marker.size()));
    for (std::string word; words >> word;) flags.push_back(word);
  }
  return flags;
}

bool wantsHouseAds(const fs::path& script) {
  const std::vector<std::string> comments = openingComments(script);
  return std::find(comments.begin(), comments.end(), "# ads: house") != comments.end();
}

class Walkthrough : public ::testing::TestWithParam<std::string> {};

TEST_P(Walkthrough, RunsToItsEnd) {
  ASSERT_TRUE(fs::exists(appBinary())) << "no app binary at " << appBinary();
  const fs::path script = kScriptDir / (GetParam() + ".txt");
  TempFolder work{"walkthrough"};
  // The shots a script takes land in its own working folder.
  const AppRun run = runApp(script, work.path(), scriptFlags(script), wantsHouseAds(script));
  ASSERT_TRUE(run.exited) << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Walkthrough, ::testing::ValuesIn(scriptNames()), testName);

// A script that cannot run at all must not look like a pass: a broken step fails the run.
TEST(WalkthroughRunner, AFailingStepFailsTheRun) {
  ASSERT_TRUE(fs::exists(appBinary())) << "no app binary at " << appBinary();
  TempFolder work{"walkthrough"};
  const fs::path script = work.path() / "wrong.txt";
  std::ofstream(script) << "tap gameMc.b1\nwait 500\nexpect scene zoom39\n";
  const AppRun run = runApp(script, work.path());
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("wrong.txt:3"), std::string::npos) << run.output;
}

}  // namespace
