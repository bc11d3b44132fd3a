// Saved values that a store holds correctly typed but that play can never have written are
// dropped when the game reads them, reported once, and the rest of the progress is kept.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "tests/engine_game/fixture_session.hpp"

namespace latchkey::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kFreshPlay = "wait 5100\ntap Titlecontinue\ntap btnPlay\ntap backbtn\n";
constexpr const char* kContinue = "wait 5100\ntap Titlecontinue\ntap btnContinue\n";

class SavedValues : public ::testing::Test {
 protected:
  SavedValues() { run(kFreshPlay); }

  // Runs the script; a failing line fails the test with its message.
  void run(const std::string& script) {
    try {
      session.runner().runText(script, "walk.txt");
    } catch (const ScriptError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  // What the game printed on stderr while the script ran.
  std::string errorsOf(const std::string& script) {
    ::testing::internal::CaptureStderr();
    run(script);
    return ::testing::internal::GetCapturedStderr();
  }
  KeyValueStore& store() { return *session.game()->sharedobj; }

  FixtureSession session;
};

TEST_F(SavedValues, AnUnknownSceneResumesInTheFirstRoomAndKeepsTheRest) {
  // A label the game lacks, an inspect view (it never records itself) and the screens
  // around play: none is a place to resume.
  for (const char* scene : {"zoom99", "iner1", "cong", "game", "", "main1 "}) {
    store().setText("labelname", scene);
    store().setInteger("puzzle5", 3);
    std::string errors = errorsOf(std::string("restart\n") + kContinue +
                                  "expect scene main1\nexpect var puzzle5 3\n"
                                  "expect store labelname main1\n");
    EXPECT_THAT(errors, HasSubstr("labelname \"" + std::string(scene) + "\"")) << scene;
    EXPECT_THAT(errorsOf(std::string("restart\n") + kContinue + "expect scene main1\n"), IsEmpty())
        << "reported once: " << scene;
  }
}

TEST_F(SavedValues, LevelsOutOfRangeStartFromZeroAndTheOthersAreKept) {
  struct Case {
    const char* key;
    std::int64_t value;
  };
  const Case dropped[] = {
      {"puzzle3", std::int64_t(1) << 40},  // once read back as -1 through a cut to int
      {"puzzle2", -1},
      {"i4_hit", 2},
      {"fbseen", 7},
      {"timeCount", std::int64_t(1) << 31},
  };
  for (const Case& c : dropped) store().setInteger(c.key, c.value);
  store().setInteger("puzzle5", 3);
  store().setInteger("i5_hit", 1);
  store().setList("inven1", {true, true, std::int64_t(999), std::string("i999")});
  store().setList("inven2", {true, true, std::int64_t(2), std::string("i2")});
  store().setList("inven3", {true, true, std::string("2"), std::string("i2")});

  std::string errors = errorsOf(std::string("restart\n") + kContinue +
                                "expect var puzzle3 0\nexpect var puzzle2 0\n"
                                "expect var i4_hit 0\nexpect var puzzle5 3\n"
                                "expect var i5_hit 1\nexpect visible item:2\n"
                                "expect store inven1 []\nexpect store inven3 []\n"
                                "expect store inven2 \"[true,true,2,\\\"i2\\\"]\"\n");
  for (const Case& c : dropped) {
    EXPECT_THAT(errors, HasSubstr(std::string(c.key) + " = ")) << c.key;
    EXPECT_FALSE(store().has(c.key)) << c.key << " stays in the store";
  }
  EXPECT_EQ(session.game()->fbseen, 0);
  EXPECT_THAT(errors, HasSubstr("inven1 [true,true,999,\"i999\"]"));
  EXPECT_THAT(errors, HasSubstr("inven3 "));
  EXPECT_THAT(errors, HasSubstr("EG: "));
  EXPECT_THAT(errorsOf(std::string("restart\n") + kContinue), IsEmpty()) << "reported once";
}

}  // namespace
}  // namespace latchkey::testing
