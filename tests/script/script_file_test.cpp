/*
 * Runs script files from disk and checks the exit status with what goes to the error stream: 0 and
 * silence for a clean run, 1 for a failing step, 2 for a file that cannot be read.
 */
#include "platform/script/script_file.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "script_stage.hpp"

namespace latchkey {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(LATCHKEY_TEST_FIXTURES) / "script";

class ScriptFile : public testing::ScriptStage {
 protected:
  int run(const std::filesystem::path& file) { return runScriptFile(runner, file, err); }
  std::ostringstream err;
};

TEST_F(ScriptFile, ACleanRunExitsZeroAndSaysNothing) {
  EXPECT_EQ(run(kFixtures / "clean.txt"), 0);
  EXPECT_EQ(err.str(), "");
}

TEST_F(ScriptFile, AFailureExitsOneNamingTheFileAndLine) {
  int taps = 0;
  at("lock").on(EventType::Touch, HandlerKey::named(this, "t"), [&](Event&) { ++taps; });
  std::filesystem::path file = kFixtures / "failing.txt";
  EXPECT_EQ(run(file), 1);
  EXPECT_EQ(err.str(),
            file.string() + ":3: expect frame door 3: door shows frame 1 (\"closed\")\n");
  EXPECT_EQ(taps, 0) << "nothing after the failing line runs";
}

TEST_F(ScriptFile, AFileThatCannotBeReadExitsTwo) {
  // The second entry is the fixtures folder itself, which exists but cannot be read as a script.
  for (const std::filesystem::path& file : {kFixtures / "absent.txt", kFixtures}) {
    err.str("");
    EXPECT_EQ(run(file), 2) << file;
    // Searching backwards from position 0 tests only the start of the message, so the reason after
    // the colon is left open.
    EXPECT_EQ(err.str().rfind("cannot read script " + file.string() + ": ", 0), 0u) << err.str();
  }
}

TEST_F(ScriptFile, AFileLargerThanTheLimitIsRefusedWithoutReadingItAll) {
  // This device never runs out of bytes, so the test can finish only if reading stops at the
  // limit.
  EXPECT_EQ(run("/dev/zero"), 2);
  EXPECT_EQ(err.str(), "cannot read script /dev/zero: it is larger than 4 MiB\n");
}

}  // namespace
}  // namespace latchkey
