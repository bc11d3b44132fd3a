/*
 * Turns raw pointer positions and scheduler ticks into events on the clip tree. Each pointer call
 * drops state about removed clips, stores the position, moves a dragged clip, hit-tests, updates
 * the hover chain and then bubbles its event from the target up to the root. Ticks advance playing
 * clips and then send EnterFrame. Handlers may change the tree at nearly every step, so chains and
 * work lists hold shared pointers and membership is checked again before many deliveries.
 */
#include "platform/stage/stage.hpp"

#include <algorithm>

namespace latchkey {
namespace {

enum class Hit { Miss, Covered, Target };

// Depth first from the top of the z-order; `local` is the point in the clip's own units.
// Covered: something there is drawn, but nothing in it takes input, so the nearest
// ancestor that does becomes the target.
Hit hitIn(const Clip& clip, Point local, bool inputAllowed, Clip*& target) {
  if (!clip.visible()) return Hit::Miss;
  bool self = inputAllowed && clip.takesInput();
  bool kids = inputAllowed && clip.childrenTakeInput();
  const auto& children = clip.children();
  Hit found = Hit::Miss;
  // The first child from the top that is not a miss ends the search, so even a covered result
  // shields the siblings beneath it. With kids false, descendants can only report Miss or Covered,
  // which lets this clip claim the hit below.
  for (auto it = children.rbegin(); it != children.rend() && found == Hit::Miss; ++it) {
    const Clip& c = **it;
    found = hitIn(c, c.localTransform().inverted().apply(local), kids, target);
  }
  if (found == Hit::Miss && clip.ownContentContains(local)) found = Hit::Covered;
  if (found == Hit::Covered && self) {
    target = const_cast<Clip*>(&clip);
    return Hit::Target;
  }
  return found;
}

}  // namespace

Stage::Stage(Scheduler& scheduler) : scheduler_(scheduler), root_(Clip::createEmpty("root")) {
  root_->stageRoot_ = true;
  root_->arrived_ = true;
  // Both callbacks capture this, so the destructor must unregister them and the scheduler has to
  // outlive the stage.
  scheduler_.setFrameStep([this] { tick(); }, [this] { return frameWanted(); });
}

Stage::~Stage() {
  scheduler_.setFrameStep(nullptr);
}

Clip* Stage::hitTest(Point p) const {
  Clip* target = nullptr;
  const auto& children = root_->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Clip& c = **it;
    Hit hit = hitIn(c, c.localTransform().inverted().apply(p), root_->childrenTakeInput(), target);
    if (hit == Hit::Target) return target;
    // Something drawn that takes no input still blocks the clips below it. Callers get null, for
    // which bubble substitutes the root.
    if (hit == Hit::Covered) return nullptr;
  }
  return nullptr;
}

bool Stage::handCursorAtPointer() const {
  if (!pointerInside_) return false;
  for (Clip* at = hitTest(pointer_); at; at = at->parent())
    if (at->handCursor()) return true;
  return false;
}

std::vector<Clip::Ptr> Stage::chainOf(Clip* target) const {
  std::vector<Clip::Ptr> chain;
  for (Clip* at = target; at; at = at->parent()) chain.push_back(at->shared_from_this());
  // A null target, or one whose ancestors do not lead to the root, still gets the root as its last
  // stop.
  if (chain.empty() || chain.back() != root_) chain.push_back(root_);
  return chain;
}

void Stage::bubble(EventType type, Clip* target, Point p) {
  std::vector<Clip::Ptr> chain = chainOf(target);
  Event e{type, target ? target : root_.get(), nullptr, p};
  for (Clip::Ptr& c : chain) {
    c->dispatch(e);
    if (e.propagationStopped) break;
  }
}

// The shared pointers here would otherwise keep removed clips alive and in use. A hovered clip
// dropped this way gets no PointerLeave.
void Stage::forgetClipsOffStage() {
  std::erase_if(hovered_, [](const Clip::Ptr& c) { return !c->onStage(); });
  if (pressed_ && !pressed_->onStage()) pressed_.reset();
  if (drag_ && !drag_->clip->onStage()) drag_.reset();
}

void Stage::updateHover(Clip* target, Point p) {
  std::vector<Clip::Ptr> now;
  if (pointerInside_ && target) now = chainOf(target);
  auto contains = [](const std::vector<Clip::Ptr>& v, const Clip::Ptr& c) {
    return std::find(v.begin(), v.end(), c) != v.end();
  };
  // The new chain is stored before any handler runs. Clips in both chains get no event: moving
  // between two buttons in one panel leaves the first and enters the second, but not the panel.
  // Leaves run from the innermost clip outwards, enters from the root inwards.
  std::vector<Clip::Ptr> before = std::move(hovered_);
  hovered_ = now;
  // A handler may take other clips of either chain off the stage as it runs.
  for (Clip::Ptr& c : before)
    if (!contains(now, c) && c->onStage()) {
      Event e{EventType::PointerLeave, c.get(), c.get(), p};
      c->dispatch(e);
    }
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (!contains(before, *it) && (*it)->onStage()) {
      Event e{EventType::PointerEnter, it->get(), it->get(), p};
      (*it)->dispatch(e);
    }
}

void Stage::moveDragged() {
  if (!drag_) return;
  Clip& clip = *drag_->clip;
  Point inParent = clip.parent() ? clip.parent()->stageToLocal(pointer_) : pointer_;
  double x = inParent.x - drag_->offset.x;
  double y = inParent.y - drag_->offset.y;
  if (drag_->bounds) {
    const Rect& b = *drag_->bounds;
    // std::clamp needs its low limit no greater than the high one, so bounds must not have
    // negative sizes; zero fixes that axis.
    x = std::clamp(x, b.x, b.right());
    y = std::clamp(y, b.y, b.bottom());
  }
  clip.setPosition(x, y);
}

void Stage::pointerMove(Point p) {
  forgetClipsOffStage();
  pointer_ = p;
  pointerInside_ = true;
  // The dragged clip moves before the hit test, so the target and hover match its new place and
  // move handlers read its updated position.
  moveDragged();
  Clip* target = hitTest(p);
  updateHover(target, p);
  bubble(EventType::PointerMove, target, p);
}

void Stage::pointerDown(Point p) {
  forgetClipsOffStage();
  pointer_ = p;
  pointerInside_ = true;
  moveDragged();
  Clip* target = hitTest(p);
  updateHover(target, p);
  // The root stands in for an empty spot, so pressing and releasing on nothing still counts as a
  // touch, on the root.
  pressed_ = target ? target->shared_from_this() : root_;
  bubble(EventType::Press, target, p);
}

void Stage::pointerUp(Point p) {
  forgetClipsOffStage();
  pointer_ = p;
  pointerInside_ = true;
  moveDragged();
  Clip* target = hitTest(p);
  Clip::Ptr keep = target ? target->shared_from_this() : nullptr;  // handlers may remove it
  updateHover(target, p);
  // Taken out before Release is sent, so the comparison below uses the press that preceded it.
  // Pressing on one clip and releasing on another gives a Release on the second and no Touch.
  Clip::Ptr pressed = std::move(pressed_);
  pressed_.reset();
  bubble(EventType::Release, target, p);
  Clip* touched = target ? target : root_.get();
  if (pressed && pressed.get() == touched) bubble(EventType::Touch, target, p);
}

void Stage::pointerLeave() {
  forgetClipsOffStage();
  pointerInside_ = false;
  // Coming back and releasing gives no Touch after this, but a drag in progress is kept.
  pressed_.reset();
  updateHover(nullptr, pointer_);
  Event e{EventType::PointerLeftStage, root_.get(), root_.get(), pointer_};
  root_->dispatch(e);
}

void Stage::startDrag(Clip& clip, bool lockCentre, std::optional<Rect> bounds) {
  Point inParent = clip.parent() ? clip.parent()->stageToLocal(pointer_) : pointer_;
  // The offset keeps the grabbed spot under the pointer: a clip at y 70 grabbed at 80 has offset
  // 10, so moving the pointer to 100 puts it at 90.
  Point offset = lockCentre ? Point{} : Point{inParent.x - clip.x(), inParent.y - clip.y()};
  drag_ = Drag{clip.shared_from_this(), offset, bounds};
  if (lockCentre) moveDragged();
}

void Stage::stopDrag() {
  drag_.reset();
}

namespace {

void collectPlaying(const Clip::Ptr& clip, std::vector<Clip::Ptr>& playing,
                    std::vector<Clip::Ptr>& framed) {
  if (clip->playing() && clip->totalFrames() > 1) playing.push_back(clip);
  if (clip->hasListener(EventType::EnterFrame)) framed.push_back(clip);
  for (const Clip::Ptr& c : clip->children()) collectPlaying(c, playing, framed);
}

}  // namespace

void Stage::tick() {
  forgetClipsOffStage();
  if (!frameWanted()) return;
  std::vector<Clip::Ptr> playing, framed;
  collectPlaying(root_, playing, framed);
  if (playing.empty() && framed.empty()) {
    // Records the revision at which the whole tree was found idle; it holds until the counter
    // moves.
    stillAt_ = Clip::activityRevision();
    return;
  }
  // Both lists were gathered beforehand, so clips added during this tick wait for the next one. A
  // frame action may stop or remove a later clip, hence the checks.
  for (Clip::Ptr& c : playing)
    if (c->onStage() && c->playing()) c->nextFrame();
  for (Clip::Ptr& c : framed)
    if (c->onStage()) {
      Event e{EventType::EnterFrame, c.get(), c.get(), pointer_};
      c->dispatch(e);
    }
}

}  // namespace latchkey
