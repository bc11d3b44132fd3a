// What a session adds to the engine's script commands, as the app adds its own: restart on
// the same saves, the pages opened, the open game's store, and what the sound output plays.
#pragma once

namespace latchkey {
class ScriptRunner;
}

namespace latchkey::testing {

class FixtureSession;

// restart; expect url TEXT; expect store KEY VALUE; expect playing NAME; expect silent NAME;
// expect played NAME COUNT; expect volume NAME VOLUME.
void addSessionCommands(ScriptRunner& runner, FixtureSession& session);

}  // namespace latchkey::testing
