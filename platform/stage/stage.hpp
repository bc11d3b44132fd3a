// The stage: the root of the display tree, 800 by 480 logical units. It advances playing
// clips once per frame, finds the element under the pointer and delivers pointer events
// to it and then to its ancestors, and moves the clip being dragged.
#pragma once

#include <optional>

#include "platform/stage/clip.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey {

class Stage {
 public:
  static constexpr double kWidth = 800;
  static constexpr double kHeight = 480;

  explicit Stage(Scheduler& scheduler);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  Clip& root() { return *root_; }
  Clip::Ptr rootPtr() { return root_; }
  Scheduler& scheduler() { return scheduler_; }

  // --- pointer input, in stage units -----------------------------------------------------
  void pointerMove(Point p);
  void pointerDown(Point p);
  void pointerUp(Point p);
  void pointerLeave();
  Point pointer() const { return pointer_; }
  bool pointerInside() const { return pointerInside_; }
  // The innermost element at p that takes input, or null when only the stage is there.
  Clip* hitTest(Point p) const;
  // Whether the pointing hand should show where the pointer is.
  bool handCursorAtPointer() const;

  // --- dragging ---------------------------------------------------------------------------
  // The clip follows the pointer, keeping the offset it was grabbed at (or its origin under
  // the pointer with lockCentre). Bounds, in the parent's units, limit where its origin goes.
  void startDrag(Clip& clip, bool lockCentre = false, std::optional<Rect> bounds = std::nullopt);
  void stopDrag();
  Clip* dragged() const { return drag_ && drag_->clip->onStage() ? drag_->clip.get() : nullptr; }

  // --- frames -----------------------------------------------------------------------------
  // One frame: every playing clip on the stage advances, then EnterFrame goes out.
  void tick();
  // False once a frame found nothing playing and nobody listening for EnterFrame, until
  // something may have changed that: such frames cost nothing and need no waking for.
  bool frameWanted() const { return stillAt_ != Clip::activityRevision(); }

 private:
  struct Drag {
    Clip::Ptr clip;
    Point offset;
    std::optional<Rect> bounds;
  };

  // A clip that has left the stage hears no more from it and is not kept alive by it: its
  // handlers may belong to something already gone, such as a game unloaded under the pointer.
  void forgetClipsOffStage();
  void bubble(EventType type, Clip* target, Point p);
  void updateHover(Clip* target, Point p);
  void moveDragged();
  std::vector<Clip::Ptr> chainOf(Clip* target) const;

  Scheduler& scheduler_;
  Clip::Ptr root_;
  Point pointer_;
  bool pointerInside_ = false;
  Clip::Ptr pressed_;
  std::vector<Clip::Ptr> hovered_;
  std::optional<Drag> drag_;
  // The activity revision at which the tree was last found still; none at first.
  std::optional<std::uint64_t> stillAt_;
};

}  // namespace latchkey
