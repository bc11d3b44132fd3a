#include "platform/script/builtin_commands.hpp"
#include "platform/script/script_numbers.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey {

void addWaitCommand(ScriptRunner& runner) {
  runner.addCommand("wait", {"wait MS", {1}, [r = &runner](const ScriptArgs& a) {
                               double ms = scriptNumber(a[0], "the time to wait");
                               if (ms < 0) throw ScriptFailure("cannot wait a negative time");
                               r->scheduler().advanceBy(ms);
                             }});
}

}  // namespace latchkey
