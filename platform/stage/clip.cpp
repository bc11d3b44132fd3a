/*
 * A tree of clips, each with its own timeline position, placement, optional text and listeners. A
 * move along the timeline ends in changeFrame(), which swaps the children the symbol's layers call
 * for, then runs the frame's action, then lets the children arrive. Joining the stage sends events
 * through the subtree first and runs pending frame actions after that. Handlers and actions may
 * rearrange the tree while it is being walked, so the walks use copies of the child list and hold
 * a reference to the clip itself. Parents own their children; the way back up is a plain pointer.
 */
#include "platform/stage/clip.hpp"

#include <algorithm>

namespace latchkey {

Clip::Clip(const Symbol* symbol, std::string name) : name_(std::move(name)), symbol_(symbol) {}

Clip::~Clip() {
  // A child that someone else still holds outlives its parent and must not keep a dangling pointer
  // to it.
  for (Ptr& c : children_) c->parent_ = nullptr;
}

Clip::Ptr Clip::create(const Symbol& symbol, std::string name) {
  Ptr clip(new Clip(&symbol, std::move(name)));
  // A single frame has nowhere to go, so such a clip never starts out playing, whatever autoplay
  // says.
  clip->playing_ = symbol.autoplay && symbol.frameCount > 1;
  clip->handCursor_ = symbol.handCursor;
  // Frames count from 1, so 0 means there was no earlier frame and the starting frame's layers
  // enter as new. Nested symbols are built the same way, through create() again.
  clip->syncChildrenToFrame(0);
  return clip;
}

Clip::Ptr Clip::createEmpty(std::string name) {
  return Ptr(new Clip(nullptr, std::move(name)));
}

Clip::Ptr Clip::createText(std::string name, std::string text, TextStyle style) {
  Ptr clip(new Clip(nullptr, std::move(name)));
  clip->text_ = TextField{std::move(text), std::move(style), nullptr};
  clip->takesInput_ = false;  // a label on a button leaves the touch to the button
  return clip;
}

// --- tree ---------------------------------------------------------------------------------

Clip* Clip::child(std::string_view name) const {
  for (const Ptr& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Clip::Ptr Clip::childPtr(std::string_view name) const {
  for (const Ptr& c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

// Follows names separated by dots: "a.b" takes the child "a" and then its child "b". An empty path
// gives the clip itself, and a missing step gives null.
Clip* Clip::find(std::string_view path) const {
  const Clip* at = this;
  while (!path.empty()) {
    size_t dot = path.find('.');
    std::string_view part = path.substr(0, dot);
    at = at->child(part);
    if (!at) return nullptr;
    path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
  }
  return const_cast<Clip*>(at);
}

// Asks the topmost ancestor, so a whole subtree joins or leaves the stage by one link to its
// parent.
bool Clip::onStage() const {
  const Clip* at = this;
  while (at->parent_) at = at->parent_;
  return at->stageRoot_;
}

void Clip::addChild(Ptr child) {
  if (!child || child.get() == this) return;
  if (child->parent_ == this) {
    // Adding a clip to the parent it already has just reorders it; no stage events are sent.
    bringToFront(child.get());
    return;
  }
  if (child->parent_) child->parent_->removeChild(child.get());
  // -1 marks a child placed by code. syncChildrenToFrame() removes and places children with an
  // index of 0 or more, so this one stays across frame changes, even if a timeline had made it.
  child->layerIndex_ = -1;
  children_.push_back(child);
  child->attachTo(this);
}

void Clip::attachTo(Clip* parent) {
  parent_ = parent;
  touch();
  stir();
  if (onStage()) {
    // The whole subtree hears AddedToStage before a frame action runs, so an action bound in such
    // a handler is already in place for arrive().
    notifyStage(true);
    arrive();
  }
}

Clip::Ptr Clip::removeChild(Clip* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const Ptr& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  // Erasing may drop the last other reference; this one keeps the child alive for its event and
  // for the caller.
  Ptr kept = *it;
  bool wasOnStage = onStage();
  children_.erase(it);
  kept->parent_ = nullptr;
  touch();
  // Sent after the link is cut, so handlers already find the clip without a parent.
  if (wasOnStage) kept->notifyStage(false);
  return kept;
}

void Clip::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void Clip::bringToFront(Clip* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const Ptr& c) { return c.get() == child; });
  if (it == children_.end() || it + 1 == children_.end()) return;
  // Moving to the end of the list is what puts a child in front; it stays attached and gets no
  // events.
  Ptr kept = *it;
  children_.erase(it);
  children_.push_back(std::move(kept));
  touch();
}

void Clip::notifyStage(bool added) {
  Ptr self = shared_from_this();
  Event e{added ? EventType::AddedToStage : EventType::RemovedFromStage, this, this, {}};
  dispatch(e);
  // Handlers may add, remove or move children. The copy keeps the loop valid, and the parent check
  // skips those that have left meanwhile.
  std::vector<Ptr> kids = children_;
  for (Ptr& c : kids)
    if (c->parent_ == this) c->notifyStage(added);
}

// --- timeline -----------------------------------------------------------------------------

static const std::vector<FrameLabel> kNoLabels;

const std::vector<FrameLabel>& Clip::labels() const {
  return symbol_ ? symbol_->labels : kNoLabels;
}

std::optional<int> Clip::frameOfLabel(std::string_view label) const {
  return symbol_ ? symbol_->frameOfLabel(label) : std::nullopt;
}

// The last label at or before the current frame wins, which relies on labels being listed in frame
// order. With labels on frames 1 and 10, frame 5 gives the first and frame 12 the second.
std::string Clip::currentLabel() const {
  std::string found;
  for (const FrameLabel& l : labels())
    if (l.frame <= frame_) found = l.name;
  return found;
}

// Unlike currentLabel(), this gives an empty string between labels.
std::string Clip::labelOfCurrentFrame() const {
  for (const FrameLabel& l : labels())
    if (l.frame == frame_) return l.name;
  return {};
}

bool Clip::gotoAndStop(int frame) {
  if (frame < 1 || frame > totalFrames()) return false;
  // Set before the frame changes, so that an action on the target frame can call gotoAndPlay() and
  // have the last word.
  playing_ = false;
  changeFrame(frame);
  return true;
}

bool Clip::gotoAndStop(std::string_view label) {
  auto frame = frameOfLabel(label);
  return frame && gotoAndStop(*frame);
}

// A frame out of range changes nothing and returns false. Going to the current frame starts
// playback but does not run its action again, because changeFrame() returns early.
bool Clip::gotoAndPlay(int frame) {
  if (frame < 1 || frame > totalFrames()) return false;
  playing_ = true;
  stir();
  changeFrame(frame);
  return true;
}

bool Clip::gotoAndPlay(std::string_view label) {
  auto frame = frameOfLabel(label);
  return frame && gotoAndPlay(*frame);
}

void Clip::nextFrame() {
  // Wraps after the last frame: with 5 frames, 5 leads to 1. A clip of one frame stays on 1, and
  // nothing runs.
  int next = frame_ >= totalFrames() ? 1 : frame_ + 1;
  // Playback stops on arriving at a stop frame, before its action runs, so the action may start it
  // again.
  if (symbol_ && std::find(symbol_->stopFrames.begin(), symbol_->stopFrames.end(), next) !=
                     symbol_->stopFrames.end())
    playing_ = false;
  changeFrame(next);
}

void Clip::setFramesAhead(std::vector<int> frames) {
  framesAhead_ = std::move(frames);
  // Even an unchanged list gets a new revision number.
  framesAheadSetAt_ = ++framesAheadRevision_;
}

// A frame holds one action, and an empty one clears it. Binding to the current frame does not run
// the action here; it waits for an arrival.
void Clip::setFrameAction(int frame, FrameAction action) {
  if (action)
    frameActions_[frame] = std::move(action);
  else
    frameActions_.erase(frame);
}

void Clip::changeFrame(int frame) {
  if (frame == frame_) return;
  // An action or handler below may drop the last outside reference to this clip.
  Ptr self = shared_from_this();
  int old = frame_;
  frame_ = frame;
  ++frameChanges_;
  // A timeline without layers draws nothing on any of its frames: moving along it changes
  // nothing on the screen.
  if (!symbol_ || !symbol_->layers.empty()) touch();
  // Children are swapped before the action runs, so the action finds those of the new frame. The
  // old frame tells which layers were already present.
  syncChildrenToFrame(old);
  // Being sent to a frame is an arrival there, on the stage or not.
  arrived_ = true;
  if (auto it = frameActions_.find(frame); it != frameActions_.end()) {
    FrameAction action = it->second;  // the action may rebind its own frame
    action();
  }
  // An action may itself jump to another frame. That nested change runs to its end first, and this
  // call then goes on with the children present by then.
  arriveChildren();
}

void Clip::arrive() {
  // Keeps the action of the frame the clip stands on from running again when the clip is taken off
  // the stage and put back.
  if (!arrived_) {
    arrived_ = true;
    if (auto it = frameActions_.find(frame_); it != frameActions_.end()) {
      FrameAction action = it->second;
      action();
    }
  }
  arriveChildren();
}

void Clip::arriveChildren() {
  std::vector<Ptr> kids = children_;
  for (Ptr& c : kids)
    if (c->parent_ == this) c->arrive();
}

void Clip::syncChildrenToFrame(int oldFrame) {
  if (!symbol_) return;
  const auto& layers = symbol_->layers;
  // Leaving children go first, so that entering ones never meet a stale namesake.
  for (size_t i = 0; i < children_.size();) {
    Clip* c = children_[i].get();
    if (c->layerIndex_ >= 0 && !layers[c->layerIndex_].covers(frame_)) {
      // Erasing moves the next child into slot i, so i must not advance.
      removeChild(c);
      continue;
    }
    ++i;
  }
  for (size_t li = 0; li < layers.size(); ++li) {
    const Layer& layer = layers[li];
    if (layer.kind == Layer::Kind::Drawing || !layer.covers(frame_)) continue;
    // A layer that covers both frames keeps its child, along with that child's own state. For a
    // layer on frames 3 to 8, going from 2 to 3 makes the child, 3 to 4 keeps it, and 8 to 9
    // removes it. If code removed the child in between, it is not made again here.
    if (layer.covers(oldFrame)) {
      // Without animation the placement is left alone, so a position set by code survives the
      // frame change.
      if (!layer.animated()) continue;
      for (Ptr& c : children_)
        if (c->layerIndex_ == int(li)) c->applyPlacement(layer.placementAt(frame_));
      continue;
    }
    Ptr made = layer.kind == Layer::Kind::Child ? create(*layer.symbol, layer.name)
                                                : createText(layer.name, layer.text, layer.style);
    if (made->text_) made->text_->translated = layer.translated;
    made->layerIndex_ = int(li);
    made->applyPlacement(layer.placementAt(frame_));
    insertTimelineChild(std::move(made));
  }
}

// Goes right after the last child from a lower layer, or to the very back if there is none.
// Children placed by code do not count: inserting layer 2 among 0, 4, -1 gives 0, 2, 4, -1.
void Clip::insertTimelineChild(Ptr child) {
  size_t at = 0;
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->layerIndex_ >= 0 && children_[i]->layerIndex_ < child->layerIndex_)
      at = i + 1;
  children_.insert(children_.begin() + at, child);
  child->parent_ = this;
  touch();
  stir();
  // Only the event is sent here; the child's frame action waits until its parent's own action has
  // run.
  if (onStage()) child->notifyStage(true);
}

// Overwrites what the setters left in these properties; visibility and glow are not part of a
// placement.
void Clip::applyPlacement(const Placement& p) {
  x_ = p.x;
  y_ = p.y;
  scaleX_ = p.scaleX;
  scaleY_ = p.scaleY;
  rotation_ = p.rotation;
  alpha_ = p.alpha;
  touch();
}

// --- properties ---------------------------------------------------------------------------

void Clip::setX(double v) {
  x_ = v, touch();
}
void Clip::setY(double v) {
  y_ = v, touch();
}
void Clip::setPosition(double x, double y) {
  x_ = x, y_ = y, touch();
}
void Clip::setScaleX(double v) {
  scaleX_ = v, touch();
}
void Clip::setScaleY(double v) {
  scaleY_ = v, touch();
}
void Clip::setRotation(double degrees) {
  rotation_ = degrees, touch();
}
void Clip::setAlpha(double v) {
  alpha_ = std::clamp(v, 0.0, 1.0), touch();
}
void Clip::setVisible(bool v) {
  if (visible_ != v) visible_ = v, touch();
}
void Clip::setGlow(std::optional<Glow> glow) {
  glow_ = glow, touch();
}

// One hidden ancestor hides the clip. Alpha is not considered, so a fully transparent clip still
// counts as visible.
bool Clip::visibleInTree() const {
  for (const Clip* at = this; at; at = at->parent_)
    if (!at->visible_) return false;
  return true;
}

// text() and language() return references, so their empty result has to outlive the call.
static const std::string kEmptyText;

const std::string& Clip::text() const {
  if (!text_) return kEmptyText;
  if (text_->translated) {
    // The language is looked up on each call, so a change on an ancestor reaches this text without
    // visiting it. A language missing from the table falls back to the plain text.
    auto it = text_->translated->find(language());
    if (it != text_->translated->end()) return it->second;
  }
  return text_->text;
}

void Clip::setText(std::string text) {
  if (!text_) text_ = TextField{};
  // Translations go first, since text() prefers them and would go on hiding the new text.
  if (text_->translated) text_->translated.reset(), touch();
  if (text_->text != text) text_->text = std::move(text), touch();
}

void Clip::setTranslatedText(std::string fallback,
                             std::shared_ptr<const TextByLanguage> byLanguage) {
  if (!text_) text_ = TextField{};
  text_->text = std::move(fallback);
  text_->translated = std::move(byLanguage);
  touch();
}

void Clip::setLanguage(std::string language) {
  if (language_ != language) language_ = std::move(language), touch();
}

// The nearest clip with a language decides, starting with this one; an empty language means it is
// inherited.
const std::string& Clip::language() const {
  for (const Clip* at = this; at; at = at->parent_)
    if (!at->language_.empty()) return at->language_;
  return kEmptyText;
}

// --- geometry -----------------------------------------------------------------------------

Transform Clip::localTransform() const {
  return Transform::place(x_, y_, scaleX_, scaleY_, rotation_);
}

Transform Clip::stageTransform() const {
  Transform t = localTransform();
  // Ancestors multiply from the left, so a point passes through the clip's own placement first and
  // the root's last.
  for (const Clip* at = parent_; at; at = at->parent_) t = at->localTransform() * t;
  return t;
}

std::vector<Rect> Clip::ownContentRects() const {
  std::vector<Rect> rects;
  if (text_) rects.push_back({0, 0, text_->style.width, text_->style.height});
  if (!symbol_) return rects;
  // A hit area replaces the drawings as the clip's own extent; a text field's box is counted
  // besides either.
  if (symbol_->hitArea) {
    rects.push_back(*symbol_->hitArea);
    return rects;
  }
  for (const Layer& layer : symbol_->layers) {
    if (layer.kind != Layer::Kind::Drawing || !layer.covers(frame_)) continue;
    const Placement p = layer.placementAt(frame_);
    Transform t = Transform::place(p.x, p.y, p.scaleX, p.scaleY, p.rotation);
    rects.push_back(t.apply(Rect{0, 0, layer.width, layer.height}));
  }
  return rects;
}

bool Clip::ownContentContains(Point local) const {
  if (text_ && Rect{0, 0, text_->style.width, text_->style.height}.contains(local)) return true;
  if (!symbol_) return false;
  if (symbol_->hitArea) return symbol_->hitArea->contains(local);
  for (const Layer& layer : symbol_->layers) {
    if (layer.kind != Layer::Kind::Drawing || !layer.covers(frame_)) continue;
    const Placement p = layer.placementAt(frame_);
    // The point is carried back into the layer's own space, so a rotated drawing is tested against
    // its unrotated rectangle.
    Point inLayer =
        Transform::place(p.x, p.y, p.scaleX, p.scaleY, p.rotation).inverted().apply(local);
    if (Rect{0, 0, layer.width, layer.height}.contains(inLayer)) return true;
  }
  return false;
}

namespace {

// `toTarget` maps the clip's local space to the wanted one, and each level down appends the
// child's own transform. With `visibleOnly`, a hidden clip leaves out its whole subtree.
Rect boundsUnder(const Clip& clip, const Transform& toTarget, bool visibleOnly) {
  Rect r;
  if (visibleOnly && !clip.visible()) return r;
  for (const Rect& own : clip.ownContentRects()) r = r.united(toTarget.apply(own));
  for (const Clip::Ptr& c : clip.children())
    r = r.united(boundsUnder(*c, toTarget * c->localTransform(), visibleOnly));
  return r;
}

}  // namespace

Rect Clip::stageBounds() const {
  return boundsUnder(*this, stageTransform(), false);
}
Rect Clip::visibleStageBounds() const {
  // The recursion looks at this clip and below, so hidden ancestors have to be ruled out first.
  return visibleInTree() ? boundsUnder(*this, stageTransform(), true) : Rect{};
}
Rect Clip::boundsInParent() const {
  return boundsUnder(*this, localTransform(), false);
}

// --- listeners ----------------------------------------------------------------------------

void Clip::on(EventType type, HandlerKey key, Handler handler) {
  // Registering the same type and key again swaps the handler in place: it keeps its turn in the
  // order and does not fire twice.
  for (Listener& l : listeners_)
    if (l.type == type && l.key == key) {
      l.handler = std::move(handler);
      return;
    }
  listeners_.push_back({type, std::move(key), std::move(handler)});
  if (type == EventType::EnterFrame) stir();
}

void Clip::off(EventType type, const HandlerKey& key) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
}

void Clip::offAll(const void* owner) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.key.owner == owner; });
}

bool Clip::hasListener(EventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type; });
}

std::size_t Clip::listenerCount(EventType type) const {
  return std::size_t(std::count_if(listeners_.begin(), listeners_.end(),
                                   [&](const Listener& l) { return l.type == type; }));
}

bool Clip::hasListener(EventType type, const HandlerKey& key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type && l.key == key; });
}

void Clip::dispatch(Event& event) {
  if (listeners_.empty()) return;
  // A handler may let go of the last reference to this clip while the loop is still running.
  Ptr self = shared_from_this();
  event.currentTarget = this;
  // Handlers added or removed while dispatching take effect from the next event on.
  std::vector<Listener> snapshot;
  for (const Listener& l : listeners_)
    if (l.type == event.type) snapshot.push_back(l);
  for (Listener& l : snapshot) l.handler(event);
}

}  // namespace latchkey
