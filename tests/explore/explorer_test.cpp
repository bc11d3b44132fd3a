// The explorer end to end: a clean run reports what it covered; a failing script given to
// --shrink comes back shorter, still failing the same way, with its rule in its first lines.
#include "app/explorer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.hpp"

namespace latchkey {
namespace {

namespace fs = std::filesystem;

// A temporary folder that is also the current one while it lives (the explorer writes its
// failing scripts there).
class InTempFolder {
 public:
  // before_ is declared ahead of folder_, and the old path is read before the body changes it. On
  // the way out the destructor's body steps back to that path before folder_ is destroyed, so the
  // folder is no longer the current one when its own clean-up runs.
  InTempFolder() : before_(fs::current_path()) { fs::current_path(folder_.path()); }
  ~InTempFolder() { fs::current_path(before_); }
  InTempFolder(const InTempFolder&) = delete;
  InTempFolder& operator=(const InTempFolder&) = delete;
  const fs::path& path() const { return folder_.path(); }

 private:
  fs::path before_;
  testing::TempFolder folder_{"explorer"};
};

// A file that cannot be opened gives an empty list, which the caller's size check then reports.
std::vector<std::string> linesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Keeps the saves inside the temporary folder. An empty game name stands for starting at the
// launcher, and the failing script is then named "explore-launcher-" and the seed.
AppOptions exploring(const InTempFolder& folder, const std::string& game) {
  AppOptions options;
  options.explore = options.headless = true;
  options.noAds = true;
  options.game = game;
  options.dataDir = (folder.path() / "saves").string();
  return options;
}

TEST(Explorer, ACleanRunReportsWhatItCoveredAndFinishesTheGameFromWhereItGot) {
  InTempFolder folder;
  AppOptions options = exploring(folder, "G1");
  options.events = 400;
  options.finish = true;
  // 400 events with a finish tried every 200 make the two states the report must name.
  options.finishEvery = 200;
  std::ostringstream out, err;
  ASSERT_EQ(explore(options, out, err), 0) << err.str();
  const std::string report = out.str();
  EXPECT_NE(report.find("explore G1 seed 1: 400 events in"), std::string::npos) << report;
  EXPECT_NE(report.find("of 67 scenes seen"), std::string::npos) << report;
  EXPECT_NE(report.find("finished to the end from 2 of 2 states"), std::string::npos) << report;
  EXPECT_FALSE(fs::exists("explore-G1-1.txt")) << "a clean run leaves no script behind";
}

TEST(Explorer, AFailingScriptIsShrunkToTheEventsThatMatterAndStillFails) {
  InTempFolder folder;
  {
    std::ofstream script("found.txt");
    // The flags line has to come through the shrinking unchanged, as the first line of the new
    // script.
    script << "# flags: --no-ads\n";
    // Of the 94 events written here two matter: the tap that opens the game and the tap on a clip
    // that is not there. The waits and the trips to the background are padding, and "wait 7" comes
    // after the failure.
    for (int i = 0; i < 30; ++i) script << "wait " << i << "\n";
    script << "tap gameMc.b1 160 270\n";
    for (int i = 0; i < 30; ++i) script << "deactivate\nactivate\n";
    script << "wait 500\ntap nothingHere 10 10\nwait 7\n";
  }
  AppOptions options = exploring(folder, "");
  options.shrink = "found.txt";
  options.seed = 5;
  std::ostringstream out, err;
  // The result is 1 when a fault was found, against 0 for the clean run above.
  ASSERT_EQ(explore(options, out, err), 1) << out.str();

  std::vector<std::string> shrunk = linesOf("explore-launcher-5.txt");
  // Three comment lines (flags, rule, message) and at least two events; this also guards the
  // indexing below.
  ASSERT_GE(shrunk.size(), 5u);
  EXPECT_EQ(shrunk[0], "# flags: --no-ads");
  EXPECT_NE(shrunk[1].find("the rule \"step\" broke"), std::string::npos) << shrunk[1];
  EXPECT_NE(shrunk[2].find("\"gameMc\" has no child \"nothingHere\""), std::string::npos)
      << "the game must still be open when it fails: " << shrunk[2];
  std::vector<std::string> events;
  for (const std::string& line : shrunk)
    if (line[0] != '#') events.push_back(line);
  // The script must end at the event that fails, so the "wait 7" after it is gone.
  EXPECT_EQ(events.back(), "tap nothingHere 10 10");
  // Leaves room for one event beyond the two that are needed.
  EXPECT_LE(events.size(), 3u) << "no wait, no trip to the background is needed";
  EXPECT_NE(std::find(events.begin(), events.end(), "tap gameMc.b1 160 270"), events.end());
}

}  // namespace
}  // namespace latchkey
