// tap, press, release, move, leave and drag: the pointer goes where a player's finger would, and
// the stage's own hit test decides who gets it. A tap or drag may name the exact stage point
// to touch; the step fails before touching when that point does not reach the clip.
#include "platform/script/builtin_commands.hpp"
#include "platform/script/pointer_gestures.hpp"
#include "platform/script/script_numbers.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey {
namespace {

void drag(ScriptRunner& runner, const std::string& fromPath, const std::string& toPath) {
  Point from = touchPoint(runner, fromPath);
  Point to = touchPoint(runner, toPath);
  dragPointer(runner, from, to);
}

Point pointArgs(const ScriptArgs& a, std::size_t first) {
  Point p{scriptNumber(a[first], "x"), scriptNumber(a[first + 1], "y")};
  if (!Rect{0, 0, Stage::kWidth, Stage::kHeight}.contains(p))
    throw ScriptFailure(describePoint(p.x, p.y) + " is off the stage");
  return p;
}

}  // namespace

void addPointerCommands(ScriptRunner& runner) {
  ScriptRunner* r = &runner;
  r->addCommand("tap", {"tap PATH [X Y]", {1, 3}, [r](const ScriptArgs& a) {
                          Point p = a.size() == 3 ? pointArgs(a, 1) : touchPoint(*r, a[0]);
                          if (a.size() == 3) expectTouchReaches(*r, a[0], p);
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
  r->addCommand("leave", {"leave", {0}, [r](const ScriptArgs&) { r->stage().pointerLeave(); }});
  r->addCommand("drag",
                {"drag FROM TO | drag FROM X Y TO_X TO_Y", {2, 5}, [r](const ScriptArgs& a) {
                   if (a.size() == 2) return drag(*r, a[0], a[1]);
                   Point from = pointArgs(a, 1);
                   expectTouchReaches(*r, a[0], from);
                   dragPointer(*r, from, pointArgs(a, 3));
                 }});
}

}  // namespace latchkey
