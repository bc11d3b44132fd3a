#include "platform/script/builtin_commands.hpp"
#include "platform/script/script_numbers.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey {
namespace {

// A day of play: longer than any walkthrough waits, and short enough that its frames run.
constexpr double kLongestWaitMs = 24.0 * 60 * 60 * 1000;

}  // namespace

void addWaitCommand(ScriptRunner& runner) {
  runner.addCommand("wait",
                    {"wait MS", {1}, [r = &runner](const ScriptArgs& a) {
                       double ms = scriptNumber(a[0], "the time to wait");
                       if (ms < 0) throw ScriptFailure("cannot wait a negative time");
                       if (ms > kLongestWaitMs)
                         throw ScriptFailure("cannot wait longer than a day (86400000 ms) at once");
                       r->scheduler().advanceBy(ms);
                     }});
}

}  // namespace latchkey
