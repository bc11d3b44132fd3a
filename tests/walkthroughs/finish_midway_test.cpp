// The finisher takes over from states part-way along each game's walkthroughs: each script is
// cut after one of its lines and ends with `finish`, which must reach the completion screen.
// The cuts fall at the start of each section (a close-up left, a room reached), after the
// game has been closed and opened again, one touch into each dial lock and press order (a dial
// turned wrong, a try begun), with an item picked up from the bar and held, and every so many
// lines, wherever that lands: an item in flight with input locked, an inspect view or a
// mini-puzzle half solved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_folder.hpp"
#include "tests/walkthroughs/app_runs.hpp"

namespace latchkey::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kScriptDir = fs::path(LATCHKEY_SOURCE_DIR) / "tests" / "walkthroughs";
// Often enough to land in the middle of every kind of step at least once per game.
constexpr std::size_t kEveryLines = 97;
// One drag in so many is cut short: the item is picked up and held when `finish` starts.
constexpr std::size_t kEveryDrags = 5;

struct Cut {
  std::string script;  // "g1/full_walkthrough"
  std::size_t lines;   // how many of its lines run before `finish`
  std::string then;    // a last move of the player's own
};

std::vector<std::string> linesOf(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool opensGame(const std::string& line) {
  return line.rfind("tap gameMc.b", 0) == 0;
}

// "zm10_mc" for "tap zm10_mc.q3": the clip whose dial or button the line touches, else "".
std::string buttonClip(const std::string& line) {
  const std::size_t q = line.find(".q");
  return line.rfind("tap ", 0) == 0 && q != std::string::npos ? line.substr(4, q - 4) : "";
}

// The item a "drag item:K TARGET" line takes from the bar, else "".
std::string draggedItem(const std::string& line) {
  const std::string prefix = "drag item:";
  if (line.rfind(prefix, 0) != 0) return "";
  return line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size());
}

// Whether a game is open once the first `n` lines have run: its menu button was tapped (and
// the next line waited for it) since the start or the last restart.
bool gameOpenAfter(const std::vector<std::string>& lines, std::size_t n) {
  bool open = false;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (lines[i] == "restart") open = false;
    if (opensGame(lines[i])) open = true;
  }
  return open;
}

std::vector<Cut> cuts() {
  std::vector<Cut> all;
  for (const char* game : {"g1", "g2", "g3"}) {
    const std::string full = std::string(game) + "/full_walkthrough";
    const std::vector<std::string> lines = linesOf(kScriptDir / (full + ".txt"));
    std::set<std::string> halfDone;
    std::size_t drags = 0;
    for (std::size_t n = 2; n < lines.size(); ++n) {
      if (!gameOpenAfter(lines, n)) continue;
      const bool section = lines[n - 1].empty() && lines[n].rfind("# ", 0) == 0;
      if (section || n % kEveryLines == 0) all.push_back({full, n, ""});
      // Each lock and press order once, one touch into it: a dial turned wrong, a try begun.
      const std::string clip = buttonClip(lines[n - 1]);
      const bool more = n + 1 < lines.size() &&
                        (buttonClip(lines[n]) == clip || buttonClip(lines[n + 1]) == clip);
      if (!clip.empty() && more && halfDone.insert(clip).second) all.push_back({full, n, ""});
      if (const std::string item = draggedItem(lines[n]);
          !item.empty() && drags++ % kEveryDrags == 0)
        all.push_back({full, n, "press item:" + item});
    }
    // Right after the game has been opened again from the menu: the tap and its wait.
    const std::string restart = std::string(game) + "/restart_midgame";
    const std::vector<std::string> again = linesOf(kScriptDir / (restart + ".txt"));
    bool restarted = false;
    for (std::size_t i = 0; i + 1 < again.size(); ++i) {
      if (again[i] == "restart") restarted = true;
      if (restarted && opensGame(again[i])) {
        all.push_back({restart, i + 2, ""});
        restarted = false;
      }
    }
  }
  return all;
}

class FinishMidway : public ::testing::TestWithParam<Cut> {};

TEST_P(FinishMidway, ReachesTheCompletionScreen) {
  ASSERT_TRUE(fs::exists(appBinary())) << "no app binary at " << appBinary();
  const Cut& cut = GetParam();
  std::vector<std::string> lines = linesOf(kScriptDir / (cut.script + ".txt"));
  lines.resize(cut.lines);
  TempFolder work{"finish-midway"};
  const fs::path script = work.path() / "cut.txt";
  {
    std::ofstream out(script);
    for (const std::string& line : lines) out << line << "\n";
    if (!cut.then.empty()) out << cut.then << "\n";
    out << "finish\nexpect scene cong\n";
  }
  const AppRun run = runApp(script, work.path());
  ASSERT_TRUE(run.exited) << run.output;
  EXPECT_EQ(run.status, 0) << "after line " << cut.lines << " (" << lines.back()
                           << "): " << run.output;
}

std::string cutName(const ::testing::TestParamInfo<Cut>& info) {
  std::string name;
  for (char c : info.param.script) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  name += "_after_line_" + std::to_string(info.param.lines);
  if (!info.param.then.empty()) name += "_then_";
  for (char c : info.param.then) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, FinishMidway, ::testing::ValuesIn(cuts()), cutName);

}  // namespace
}  // namespace latchkey::testing
