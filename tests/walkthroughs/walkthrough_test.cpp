// Runs every walkthrough script (one folder per game: g1/, g2/, g3/) through the real app
// binary, headless and without ads, each on a fresh saves folder, as a player would play the
// game from the menu. A script whose first line reads "# ads: house" runs with the house ads
// on instead, as the app starts by default. A script
// whose first line reads "# flags: ..." runs with those words added to the app's command line
// (for example "# flags: --game G1" plays G1 alone from its intro, "# flags: --lang ja" in
// Japanese). A script passes when the
// app exits 0; on a failure the app's own message (file, line, step, what it found) is shown.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kScriptDir = fs::path(LATCHKEY_SOURCE_DIR) / "tests" / "walkthroughs";

// The app sits beside the tests in the build tree: <build>/tests/walkthroughs_tests and
// <build>/app/latchkey.
fs::path appBinary() {
  std::array<char, 4096> buffer{};
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return {};
  return fs::path(std::string(buffer.data(), static_cast<std::size_t>(length)))
             .parent_path()
             .parent_path() /
         "app" / "latchkey";
}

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

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "latchkey-walk-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string quoted(const fs::path& path) {
  std::string text = "'";
  for (char c : path.string()) text += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return text + "'";
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The extra command-line words a script asks for on its first line, split on spaces.
std::vector<std::string> scriptFlags(const fs::path& script) {
  std::ifstream in(script);
  std::string first;
  std::getline(in, first);
  const std::string marker = "# flags:";
  if (first.rfind(marker, 0) != 0) return {};
  std::istringstream words(first.substr(marker.size()));
  std::vector<std::string> flags;
  for (std::string word; words >> word;) flags.push_back(word);
  return flags;
}

bool wantsHouseAds(const fs::path& script) {
  std::ifstream in(script);
  std::string first;
  std::getline(in, first);
  return first == "# ads: house";
}

class Walkthrough : public ::testing::TestWithParam<std::string> {};

TEST_P(Walkthrough, RunsToItsEnd) {
  const fs::path app = appBinary();
  ASSERT_TRUE(fs::exists(app)) << "no app binary at " << app;
  const fs::path script = kScriptDir / (GetParam() + ".txt");

  TempDir work;
  ASSERT_FALSE(work.path().empty());
  const fs::path saves = work.path() / "saves";
  const fs::path output = work.path() / "output.txt";
  std::string flags;
  for (const std::string& flag : scriptFlags(script)) flags += " " + quoted(fs::path(flag));
  // The shots a script takes land in its own working folder. The app would speak the
  // locale's language, so the run leaves it out: a script names a language with --lang.
  const std::string command =
      "cd " + quoted(work.path()) + " && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " +
      quoted(app) + " --headless" + (wantsHouseAds(script) ? "" : " --no-ads") + " --data-dir " +
      quoted(saves) + flags + " --script " + quoted(script) + " > " + quoted(output) + " 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_NE(status, -1);
  ASSERT_TRUE(WIFEXITED(status)) << readAll(output);
  EXPECT_EQ(WEXITSTATUS(status), 0) << readAll(output);
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Walkthrough, ::testing::ValuesIn(scriptNames()), testName);

// A script that cannot run at all must not look like a pass: a broken step fails the run.
TEST(WalkthroughRunner, AFailingStepFailsTheRun) {
  const fs::path app = appBinary();
  ASSERT_TRUE(fs::exists(app)) << "no app binary at " << app;
  TempDir work;
  const fs::path script = work.path() / "wrong.txt";
  std::ofstream(script) << "tap gameMc.b1\nwait 500\nexpect scene zoom39\n";
  const fs::path output = work.path() / "output.txt";
  const std::string command = "cd " + quoted(work.path()) + " && " + quoted(app) +
                              " --headless --no-ads --data-dir " + quoted(work.path() / "saves") +
                              " --script " + quoted(script) + " > " + quoted(output) + " 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(readAll(output).find("wrong.txt:3"), std::string::npos) << readAll(output);
}

}  // namespace
