// The commands every run has, registered through the runner's own tables.
#pragma once

namespace latchkey {

class ScriptRunner;

void addPointerCommands(ScriptRunner& runner);
void addWaitCommand(ScriptRunner& runner);
void addShotCommand(ScriptRunner& runner);
void addStageExpectations(ScriptRunner& runner);

}  // namespace latchkey
