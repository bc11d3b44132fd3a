// tap, press, release, move and drag: the pointer goes where a player's finger would, and
// the stage's own hit test decides who gets it.
#include "platform/script/builtin_commands.hpp"
#include "platform/script/pointer_gestures.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey {
namespace {

void drag(ScriptRunner& runner, const std::string& fromPath, const std::string& toPath) {
  Point from = touchPoint(runner, fromPath);
  Point to = touchPoint(runner, toPath);
  dragPointer(runner, from, to);
}

}  // namespace

void addPointerCommands(ScriptRunner& runner) {
  ScriptRunner* r = &runner;
  r->addCommand("tap", {"tap PATH", {1}, [r](const ScriptArgs& a) {
                          Point p = touchPoint(*r, a[0]);
                          r->stage().pointerMove(p);
                          r->stage().pointerDown(p);
                          r->stage().pointerUp(p);
                        }});
  r->addCommand("press", {"press PATH", {1}, [r](const ScriptArgs& a) {
                            r->stage().pointerDown(touchPoint(*r, a[0]));
                          }});
  r->addCommand("release", {"release PATH", {1}, [r](const ScriptArgs& a) {
                              r->stage().pointerUp(touchPoint(*r, a[0]));
                            }});
  r->addCommand("move", {"move PATH", {1}, [r](const ScriptArgs& a) {
                           r->stage().pointerMove(touchPoint(*r, a[0]));
                         }});
  r->addCommand("drag", {"drag FROM TO", {2}, [r](const ScriptArgs& a) { drag(*r, a[0], a[1]); }});
}

}  // namespace latchkey
