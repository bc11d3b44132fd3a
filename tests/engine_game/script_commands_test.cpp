// The engine's script commands say what they found when a check fails, and refuse plainly
// when no game is open.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine_game/fixture_session.hpp"

namespace latchkey::testing {
namespace {

// Each test gets its own session. failureOf returns an empty string when the script passes,
// otherwise the failure text, which starts with the script's name and line number and repeats the
// command.
class GameCommands : public ::testing::Test {
 protected:
  std::string failureOf(std::string_view script) { return session.failureOf(script); }

  FixtureSession session;
};

TEST_F(GameCommands, ChecksPassOnWhatTheGameHolds) {
  session.game()->setVar("puzzle3", 2);
  EXPECT_EQ(failureOf("expect scene add\nexpect var puzzle3 2\nexpect unlocked"), "");
  // Locks input, so the same session that passed "expect unlocked" above must now pass "expect
  // locked".
  session.game()->enablefalse();
  EXPECT_EQ(failureOf("expect locked"), "");
}

TEST_F(GameCommands, FailedChecksSayWhatTheyFound) {
  // The value 1 matters to two cases below: it differs from the wanted 2, and it is what
  // 4294967297 (2^32 + 1) would become if cut to 32 bits. That check would then wrongly pass, so
  // the number has to be refused by its range.
  session.game()->setVar("puzzle3", 1);
  struct Case {
    const char* line;
    const char* message;
  };
  // The cases run one after another in the same session, so a line added here must not change
  // state that a later case relies on.
  for (const Case& c : {
           Case{"expect scene main1",
                "walk.txt:1: expect scene main1: the game shows scene \"add\""},
           Case{"expect var puzzle3 2", "walk.txt:1: expect var puzzle3 2: puzzle3 is 1"},
           Case{
               "expect var puzzle99 0",
               "walk.txt:1: expect var puzzle99 0: the game has no progress variable \"puzzle99\""},
           Case{"expect locked", "walk.txt:1: expect locked: input is unlocked"},
           Case{"tap item:4", "walk.txt:1: tap item:4: item 4 is not in the inventory bar"},
           Case{"scroll 0.5",
                "walk.txt:1: scroll 0.5: the inventory bar has no scroll bar before play starts"},
           Case{"scroll 2", "walk.txt:1: scroll 2: the scroll fraction must be from 0 to 1"},
           Case{"scroll nan",
                "walk.txt:1: scroll nan: the scroll fraction must be a finite number, not \"nan\""},
           Case{"expect var puzzle3 4294967297",
                "walk.txt:1: expect var puzzle3 4294967297: the value must be a whole number "
                "from -2147483648 to 2147483647, not \"4294967297\""},
       })
    EXPECT_EQ(failureOf(c.line), c.message);
}

TEST_F(GameCommands, EveryCommandRefusesWithoutAnOpenGame) {
  // The runner and its commands outlive the game, so each command has to notice for itself that no
  // game is open.
  session.close();
  for (const char* line :
       {"expect scene add", "expect var puzzle1 0", "expect locked", "expect unlocked", "scroll 0",
        "tap item:1", "press item:1", "drag item:1 zm4_mc"})
    EXPECT_EQ(failureOf(line), std::string("walk.txt:1: ") + line + ": no game is open");
}

}  // namespace
}  // namespace latchkey::testing
