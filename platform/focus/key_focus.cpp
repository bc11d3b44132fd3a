#include "platform/focus/key_focus.hpp"

#include <algorithm>
#include <cmath>

#include "platform/stage/stage.hpp"
#include "platform/stage/touch_targets.hpp"

namespace latchkey {
namespace {

// Targets whose points lie within one band read as one line, left to right.
constexpr double kReadingBand = 24;
// How much a step across the direction counts against a target, against one along it.
constexpr double kAcrossWeight = 2;
// A pointer that wanders this far while held is no long press.
constexpr double kLongPressSlack = 8;
constexpr double kLongPressMs = 1000;
// The hand moves this far per step of a drag.
constexpr double kDragStep = 20;
// How alike two screens' targets must be for the focus to return to one remembered there.
constexpr double kSameScreen = 0.6;
constexpr std::size_t kRemembered = 12;
constexpr double kBackground = 0.9;

const Rect kStageRect{0, 0, Stage::kWidth, Stage::kHeight};

Rect onStage(Rect r) {
  double l = std::max(r.x, 0.0), t = std::max(r.y, 0.0);
  double rr = std::min(r.right(), Stage::kWidth), b = std::min(r.bottom(), Stage::kHeight);
  return {l, t, std::max(0.0, rr - l), std::max(0.0, b - t)};
}

// Reading order goes by where a target begins, its top left corner.
bool readsBefore(const Rect& ra, const Rect& rb) {
  Point a{ra.x, ra.y}, b{rb.x, rb.y};
  double bandA = std::floor(a.y / kReadingBand), bandB = std::floor(b.y / kReadingBand);
  if (bandA != bandB) return bandA < bandB;
  if (a.x != b.x) return a.x < b.x;
  return a.y < b.y;
}

double likeness(const std::vector<std::weak_ptr<Clip>>& a,
                const std::vector<std::weak_ptr<Clip>>& b) {
  if (a.empty() && b.empty()) return 1;
  std::size_t shared = 0;
  for (const std::weak_ptr<Clip>& weak : a) {
    Clip::Ptr clip = weak.lock();
    if (!clip) continue;
    for (const std::weak_ptr<Clip>& other : b)
      if (other.lock() == clip) {
        ++shared;
        break;
      }
  }
  return double(shared) / double(a.size() + b.size() - shared);
}

// A target that fills the stage is what lies behind everything.
bool fillsStage(const Rect& bounds) {
  return bounds.width * bounds.height >= kBackground * Stage::kWidth * Stage::kHeight;
}

bool inside(const Clip* clip, const Clip* ancestor) {
  for (; clip; clip = clip->parent())
    if (clip == ancestor) return true;
  return false;
}

}  // namespace

KeyFocus::KeyFocus(Stage& stage, const FocusRingArt& art, FocusHooks hooks)
    : stage_(stage),
      art_(art),
      hooks_(std::move(hooks)),
      scope_(stage.scheduler()),
      overlay_(Clip::createEmpty("keyFocusRings")) {
  overlay_->setTakesInput(false);
  overlay_->setChildrenTakeInput(false);
  stage_.root().addChild(overlay_);
  stage_.root().on(EventType::Press, HandlerKey::named(this, "longPress"),
                   [this](Event& e) { onPress(e); });
  stage_.root().on(EventType::Release, HandlerKey::named(this, "longPress"),
                   [this](Event& e) { onRelease(e); });
  stage_.root().on(EventType::PointerMove, HandlerKey::named(this, "longPress"), [this](Event& e) {
    if (longPress_ && (std::abs(e.stagePoint.x - pressedAt_.x) > kLongPressSlack ||
                       std::abs(e.stagePoint.y - pressedAt_.y) > kLongPressSlack)) {
      stage_.scheduler().cancel(*longPress_);
      longPress_.reset();
    }
  });
  stage_.scheduler().eachFrame(
      scope_,
      [this] {
        if (Clip::displayRevision() != seenRevision_) refresh();
      },
      [this] { return Clip::displayRevision() != seenRevision_; });
}

KeyFocus::~KeyFocus() {
  stage_.root().offAll(this);
  overlay_->removeFromParent();
}

std::vector<KeyFocus::Place> KeyFocus::places(bool background) const {
  std::vector<Place> list;
  for (TouchTarget& t : touchTargets(stage_)) {
    if (inside(t.clip.get(), overlay_.get())) continue;
    Rect bounds = onStage(t.clip->visibleStageBounds());
    // A target that fills the stage is what lies behind everything: touching it is touching
    // nowhere in particular, so the focus passes it by.
    if (!background && fillsStage(bounds)) continue;
    list.push_back({t.clip, t.point, bounds});
  }
  if (hooks_.outOfView)
    for (const Clip::Ptr& clip : hooks_.outOfView()) {
      if (placeOf(list, clip.get())) continue;
      Rect bounds = clip->stageBounds();
      list.push_back({clip, bounds.centre(), bounds, false});
    }
  std::stable_sort(list.begin(), list.end(),
                   [](const Place& a, const Place& b) { return readsBefore(a.bounds, b.bounds); });
  return list;
}

// While a clip is carried the targets are those of the moment it was picked up (it covers
// what lies under the pointer now), less itself, with the places a drop may land.
std::vector<KeyFocus::Place> KeyFocus::carryPlaces() const {
  std::vector<Place> list;
  auto add = [&](const Clip::Ptr& clip, std::optional<Point> point) {
    if (!clip || !clip->visibleInTree() || inside(clip.get(), carried_.get())) return;
    for (const Place& p : list)
      if (p.clip == clip) return;
    Rect bounds = onStage(clip->visibleStageBounds());
    if (bounds.empty()) return;
    list.push_back({clip, point.value_or(bounds.centre()), bounds});
  };
  for (const Place& p : carryList_) add(p.clip, p.point);
  if (hooks_.dropPlaces)
    for (const Clip::Ptr& clip : hooks_.dropPlaces()) add(clip, std::nullopt);
  // Pieces of a board are let go on their neighbours, which take no touch themselves.
  if (Clip* parent = carried_->parent())
    for (const Clip::Ptr& sibling : parent->children())
      if (!sibling->name().empty()) add(sibling, std::nullopt);
  std::stable_sort(list.begin(), list.end(),
                   [](const Place& a, const Place& b) { return readsBefore(a.bounds, b.bounds); });
  return list;
}

const KeyFocus::Place* KeyFocus::placeOf(const std::vector<Place>& list, const Clip* clip) const {
  if (!clip) return nullptr;
  for (const Place& p : list)
    if (p.clip.get() == clip) return &p;
  return nullptr;
}

std::vector<Clip*> KeyFocus::order() const {
  std::vector<Clip*> out;
  for (const Place& p : carried_ ? carryPlaces() : places()) out.push_back(p.clip.get());
  return out;
}

Clip* KeyFocus::focused() const {
  return focus_.lock().get();
}

void KeyFocus::settle(const std::vector<Place>& list) {
  std::vector<std::weak_ptr<Clip>> screen;
  for (const Place& p : list) screen.push_back(p.clip);
  Clip::Ptr focus = focus_.lock();
  if (!placeOf(list, focus.get())) {
    if (focus) {
      memory_.push_back({focus, screen_});
      if (memory_.size() > kRemembered) memory_.erase(memory_.begin());
    }
    focus.reset();
    for (auto it = memory_.rbegin(); it != memory_.rend(); ++it) {
      Clip::Ptr earlier = it->clip.lock();
      if (earlier && placeOf(list, earlier.get()) && likeness(it->screen, screen) >= kSameScreen) {
        focus = earlier;
        memory_.erase(std::prev(it.base()), memory_.end());
        break;
      }
    }
    if (!focus && !list.empty()) focus = list.front().clip;
    focus_ = focus;
  }
  // A new screen ends the hint given on the one before.
  if (likeness(screen_, screen) < kSameScreen) hinted_.clear();
  screen_ = std::move(screen);
}

void KeyFocus::refresh() {
  if (stage_.root().children().empty() || stage_.root().children().back() != overlay_)
    stage_.root().addChild(overlay_);
  // What was carried went away with its screen: the hand lets go where it is.
  if (carried_ && !carried_->onStage()) {
    carried_.reset();
    carryList_.clear();
    stage_.pointerUp(stage_.pointer());
  }
  settle(carried_ ? carryPlaces() : places());
  draw();
}

void KeyFocus::draw() {
  std::vector<std::pair<RingLook, const Clip*>> clips;
  std::vector<std::pair<RingLook, Rect>> rings;
  auto add = [&](RingLook look, const Clip* clip, Rect bounds) {
    if (bounds.empty()) return;
    clips.push_back({look, clip});
    rings.push_back({look, bounds});
  };
  if (revealHeld_ || revealPressed_)
    for (const Place& p : places(true)) add(RingLook::Reveal, p.clip.get(), p.bounds);
  for (const std::weak_ptr<Clip>& weak : hinted_)
    if (Clip::Ptr clip = weak.lock(); clip && clip->visibleInTree())
      add(RingLook::Hint, clip.get(), onStage(clip->visibleStageBounds()));
  if (shown_)
    if (Clip::Ptr focus = focus_.lock()) {
      const Place* p = nullptr;
      std::vector<Place> list = carried_ ? carryPlaces() : std::vector<Place>{};
      if (carried_) p = placeOf(list, focus.get());
      add(RingLook::Focus, focus.get(), p ? p->bounds : onStage(focus->visibleStageBounds()));
    }
  drawnClips_ = std::move(clips);
  if (rings != drawn_) {
    drawn_ = rings;
    while (!overlay_->children().empty()) overlay_->removeChild(overlay_->children().back().get());
    for (const auto& [look, bounds] : drawn_) overlay_->addChild(art_.ring(look, bounds));
  }
  seenRevision_ = Clip::displayRevision();
}

std::vector<Clip*> KeyFocus::ringed(RingLook look) const {
  std::vector<Clip*> out;
  for (const auto& [l, clip] : drawnClips_)
    if (l == look) out.push_back(const_cast<Clip*>(clip));
  return out;
}

void KeyFocus::press(FocusInput input) {
  refresh();
  if (input != FocusInput::Hint && input != FocusInput::Reveal) hinted_.clear();
  bool wasShown = shown_;
  shown_ = true;
  switch (input) {
    case FocusInput::Up:
    case FocusInput::Down:
    case FocusInput::Left:
    case FocusInput::Right:
      // The first key only shows where the focus is.
      if (wasShown) moveBy(input);
      break;
    case FocusInput::Next:
      if (wasShown) step(1);
      break;
    case FocusInput::Previous:
      if (wasShown) step(-1);
      break;
    case FocusInput::Activate:
      activate();
      break;
    case FocusInput::Back:
      back();
      break;
    case FocusInput::Reveal:
      shown_ = wasShown;
      revealHeld_ = true;
      break;
    case FocusInput::Hint:
      hinted_.clear();
      if (hooks_.hint)
        for (const Clip::Ptr& clip : hooks_.hint()) hinted_.push_back(clip);
      break;
  }
  refresh();
}

void KeyFocus::release(FocusInput input) {
  if (input != FocusInput::Reveal) return;
  revealHeld_ = false;
  refresh();
}

void KeyFocus::moveBy(FocusInput direction) {
  std::vector<Place> list = carried_ ? carryPlaces() : places();
  const Place* from = placeOf(list, focused());
  if (!from) return;
  const Place* best = nullptr;
  double bestScore = 0;
  for (const Place& p : list) {
    if (&p == from) continue;
    double dx = p.point.x - from->point.x, dy = p.point.y - from->point.y;
    double along = 0, across = 0;
    switch (direction) {
      case FocusInput::Right:
        along = dx, across = dy;
        break;
      case FocusInput::Left:
        along = -dx, across = dy;
        break;
      case FocusInput::Down:
        along = dy, across = dx;
        break;
      default:
        along = -dy, across = dx;
        break;
    }
    if (along <= 0.5) continue;
    double score = along + kAcrossWeight * std::abs(across);
    if (!best || score < bestScore) best = &p, bestScore = score;
  }
  if (best) focusOn(*best);
}

void KeyFocus::focusOn(const Place& place) {
  focus_ = place.clip;
  if (carried_) movePointerTo(place.point);
  if (!place.inView && hooks_.bringIntoView) hooks_.bringIntoView(*place.clip);
}

void KeyFocus::step(int by) {
  std::vector<Place> list = carried_ ? carryPlaces() : places();
  if (list.empty()) return;
  const Place* from = placeOf(list, focused());
  std::ptrdiff_t n = std::ptrdiff_t(list.size());
  std::ptrdiff_t at = from ? (from - list.data() + by + n) % n : 0;
  focusOn(list[std::size_t(at)]);
}

void KeyFocus::movePointerTo(Point to) {
  Point from = stage_.pointer();
  double distance = std::hypot(to.x - from.x, to.y - from.y);
  int steps = std::max(1, int(std::ceil(distance / kDragStep)));
  for (int i = 1; i <= steps; ++i)
    stage_.pointerMove(
        {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
}

void KeyFocus::activate() {
  if (carried_) {
    Point p = stage_.pointer();
    carried_.reset();
    carryList_.clear();
    stage_.pointerUp(p);
    return;
  }
  std::vector<Place> list = places();
  const Place* at = placeOf(list, focused());
  if (!at) return;
  // A target still out of view is brought in first; the touch waits for the next press.
  if (!at->inView) {
    if (hooks_.bringIntoView) hooks_.bringIntoView(*at->clip);
    return;
  }
  Point p = at->point;
  Clip::Ptr pressed = at->clip;
  std::size_t waiting = stage_.root().listenerCount(EventType::Release);
  stage_.pointerMove(p);
  stage_.pointerDown(p);
  // A press that starts a drag, or that waits for the pointer to lift anywhere, picked
  // something up: the pointer stays down until it is let go somewhere.
  Clip* dragged = stage_.dragged();
  if (dragged || stage_.root().listenerCount(EventType::Release) > waiting) {
    carried_ = dragged ? dragged->shared_from_this() : pressed;
    carryHome_ = p;
    carryList_ = list;
    std::vector<Place> where = carryPlaces();
    // The focus starts on the first place a drop rule names, else on the nearest place.
    const Place* first = nullptr;
    if (hooks_.dropPlaces)
      for (const Clip::Ptr& clip : hooks_.dropPlaces())
        if ((first = placeOf(where, clip.get()))) break;
    if (!first && !where.empty()) first = &where.front();
    if (first) focusOn(*first);
    return;
  }
  stage_.pointerUp(p);
}

void KeyFocus::back() {
  if (carried_) {
    movePointerTo(carryHome_);
    carried_.reset();
    carryList_.clear();
    stage_.pointerUp(carryHome_);
    return;
  }
  if (hooks_.back) hooks_.back();
}

void KeyFocus::onPress(Event& e) {
  if (carried_) return;
  if (longPress_) stage_.scheduler().cancel(*longPress_);
  longPress_.reset();
  // Only the background answers there (or nothing): a place that takes no touch of its own.
  if (Clip* at = touchTargetAt(stage_, e.stagePoint);
      at && !fillsStage(onStage(at->visibleStageBounds())))
    return;
  pressedAt_ = e.stagePoint;
  longPress_ = stage_.scheduler().after(scope_, kLongPressMs, [this] {
    longPress_.reset();
    revealPressed_ = true;
    refresh();
  });
}

void KeyFocus::onRelease(Event&) {
  if (longPress_) stage_.scheduler().cancel(*longPress_);
  longPress_.reset();
  if (revealPressed_) {
    revealPressed_ = false;
    refresh();
  }
}

}  // namespace latchkey
