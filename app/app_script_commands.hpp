// Script commands that act on the app as a whole: what it opened in the browser, what the
// open game has saved, going to the background and back, and being closed and opened again.
#pragma once

namespace latchkey {

class App;
class ScriptRunner;

void addAppCommands(ScriptRunner& runner, App& app);

}  // namespace latchkey
