/*
 * Finds where to touch a clip, checks that a touch there would reach it, and plays a drag out
 * against the clock. A path is prepared, then resolved, then measured, and a check that fails
 * throws ScriptFailure with what it found.
 */
#include "platform/script/pointer_gestures.hpp"

#include <algorithm>
#include <cmath>

#include "platform/script/script_numbers.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey {
namespace {

// How far the pointer travels in one frame of a drag: the pace of an unhurried hand.
constexpr double kDragStepUnits = 20;

}  // namespace

Point touchPoint(ScriptRunner& runner, const std::string& path) {
  // Preparing comes first because it may move the clip, which would make bounds taken earlier
  // stale.
  runner.prepareTouch(path);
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

void expectTouchReaches(ScriptRunner& runner, const std::string& path, Point p) {
  Clip& clip = runner.resolve(path);
  Clip* hit = runner.stage().hitTest(p);
  // The hit may be a descendant, so the climb through its parents looks for the wanted clip.
  for (Clip* at = hit; at; at = at->parent())
    if (at == &clip) return;
  if (&clip == &runner.stage().root()) return;
  throw ScriptFailure("a touch at " + describePoint(p.x, p.y) + " reaches " +
                      (hit ? "\"" + hit->name() + "\"" : std::string("nothing")) + ", not " + path);
}

void runOneFrame(Scheduler& scheduler) {
  // Timers can fall due before the frame, so one advance may not be enough; the loop goes on until
  // the frame count changes.
  std::uint64_t before = scheduler.framesElapsed();
  while (scheduler.framesElapsed() == before) scheduler.advanceTo(scheduler.nextDue());
}

void dragPointer(ScriptRunner& runner, Point from, Point to) {
  Stage& stage = runner.stage();
  stage.pointerMove(from);
  stage.pointerDown(from);
  double distance = std::hypot(to.x - from.x, to.y - from.y);
  // A distance of 50 gives ceil(2.5) = 3 steps; a distance of 0 still gives one, so a frame runs
  // between press and release.
  int steps = std::max(1, int(std::ceil(distance / kDragStepUnits)));
  for (int i = 1; i <= steps; ++i) {
    double t = double(i) / steps;
    // The last step takes the target itself, free of rounding.
    Point at = i == steps ? to : Point{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    stage.pointerMove(at);
    runOneFrame(runner.scheduler());
  }
  stage.pointerUp(to);
}

}  // namespace latchkey
