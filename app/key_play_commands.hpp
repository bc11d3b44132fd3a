// Script commands for play without a pointer: key NAME, button NAME, expect focus PATH and
// expect hint PATH...
#pragma once

namespace latchkey {

class ScriptRunner;
class KeyPlay;

void addKeyCommands(ScriptRunner& runner, KeyPlay& keys);

}  // namespace latchkey
