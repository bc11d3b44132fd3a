// tap, press, release, move and drag: the pointer goes where a player's finger would, and
// the stage's own hit test decides who gets it.
#include <algorithm>
#include <cmath>

#include "platform/script/builtin_commands.hpp"
#include "platform/script/script_numbers.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey {
namespace {

// How far the pointer travels in one frame of a drag: the pace of an unhurried hand.
constexpr double kDragStepUnits = 20;

// The centre of what a player sees of the clip; they can touch nothing else of it.
Point touchPoint(const ScriptRunner& runner, const std::string& path) {
  Clip& clip = runner.resolve(path);
  if (!clip.visibleInTree()) throw ScriptFailure(path + " is hidden");
  Rect bounds = clip.visibleStageBounds();
  if (bounds.empty()) throw ScriptFailure(path + " shows nothing to touch");
  Point centre = bounds.centre();
  if (!Rect{0, 0, Stage::kWidth, Stage::kHeight}.contains(centre))
    throw ScriptFailure(path + " has its centre " + describePoint(centre.x, centre.y) +
                        " off the stage");
  return centre;
}

// Runs the clock up to and including the next frame, with whatever timers fall before it.
void runOneFrame(Scheduler& scheduler) {
  std::uint64_t before = scheduler.framesElapsed();
  while (scheduler.framesElapsed() == before) scheduler.advanceTo(scheduler.nextDue());
}

void drag(ScriptRunner& runner, const std::string& fromPath, const std::string& toPath) {
  Point from = touchPoint(runner, fromPath);
  Point to = touchPoint(runner, toPath);
  Stage& stage = runner.stage();
  stage.pointerMove(from);
  stage.pointerDown(from);
  double distance = std::hypot(to.x - from.x, to.y - from.y);
  int steps = std::max(1, int(std::ceil(distance / kDragStepUnits)));
  for (int i = 1; i <= steps; ++i) {
    double t = double(i) / steps;
    Point at = i == steps ? to : Point{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    stage.pointerMove(at);
    runOneFrame(runner.scheduler());
  }
  stage.pointerUp(to);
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
