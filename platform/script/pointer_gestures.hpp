// The gestures a script makes with the pointer, for the built-in commands and for the
// commands later layers add: where a player would touch a clip, one frame of the clock,
// and a drag at the pace of an unhurried hand.
#pragma once

#include <string>

#include "platform/stage/geometry.hpp"

namespace latchkey {

class ScriptRunner;
class Scheduler;

// The centre of what a player sees of the clip at the path, after any preparation the
// runner has for such paths (scrolling it into view); throws ScriptFailure when hidden,
// empty or off the stage.
Point touchPoint(ScriptRunner& runner, const std::string& path);
// Throws ScriptFailure unless a touch at p lands on the clip at the path or inside it.
void expectTouchReaches(ScriptRunner& runner, const std::string& path, Point p);
// Runs the clock up to and including the next frame, with whatever timers fall before it.
void runOneFrame(Scheduler& scheduler);
// Pointer down at `from`, one step of the hand per frame to `to`, pointer up there.
void dragPointer(ScriptRunner& runner, Point from, Point to);

}  // namespace latchkey
