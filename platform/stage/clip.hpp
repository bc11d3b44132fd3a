// The clip: one node of the display tree. A clip is an instance of a symbol with a
// timeline of frames numbered from 1, optional labels, children that follow the timeline,
// actions bound to frames, pointer listeners and the usual visual properties.
//
// Arrival: an action bound to a frame runs each time the clip arrives on that frame, by
// playing into it or being sent there (on the stage or not), and when a clip that has not
// arrived anywhere yet first appears in the displayed tree. Sending a clip to the frame it
// shows already runs nothing. On a frame change the clip's own action runs first, then
// each child that entered with the frame arrives on its first frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/events.hpp"
#include "platform/stage/geometry.hpp"
#include "platform/stage/symbol.hpp"
#include "platform/stage/text_style.hpp"

namespace latchkey {

struct Glow {
  bool inner = false;
  std::uint32_t colour = 0xffffff;  // 0xRRGGBB
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  friend bool operator==(const Glow&, const Glow&) = default;
};

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  using Ptr = std::shared_ptr<Clip>;
  using FrameAction = std::function<void()>;

  // A clip made from a symbol, showing its frame 1 with the children of frame 1 created.
  static Ptr create(const Symbol& symbol, std::string name = {});
  // An empty clip with one frame and no content, for holders made by code.
  static Ptr createEmpty(std::string name = {});
  // A clip that shows a text field.
  static Ptr createText(std::string name, std::string text, TextStyle style);

  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  ~Clip();

  // --- identity and tree ---------------------------------------------------------------
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const Symbol* symbol() const { return symbol_; }
  Clip* parent() const { return parent_; }
  const std::vector<Ptr>& children() const { return children_; }
  // The first child with this instance name, or null.
  Clip* child(std::string_view name) const;
  Ptr childPtr(std::string_view name) const;
  // Follows instance names joined by dots ("mcContent.mcContainer.i1"); null if any is missing.
  Clip* find(std::string_view dottedPath) const;
  // Adds on top of every other child (or moves it there if it is a child already).
  void addChild(Ptr child);
  // Removes the child; returns it so the caller may keep it alive, or null if not a child.
  Ptr removeChild(Clip* child);
  void removeFromParent();
  void bringToFront(Clip* child);
  // True while the clip is part of the tree under a stage's root.
  bool onStage() const;

  // --- timeline -------------------------------------------------------------------------
  int currentFrame() const { return frame_; }
  int totalFrames() const { return symbol_ ? symbol_->frameCount : 1; }
  bool playing() const { return playing_; }
  // The label of the current frame, or of the nearest labelled frame before it ("" if none).
  std::string currentLabel() const;
  // The label carried by the current frame itself, or "".
  std::string labelOfCurrentFrame() const;
  const std::vector<FrameLabel>& labels() const;
  std::optional<int> frameOfLabel(std::string_view label) const;

  // Frame numbers outside 1..totalFrames and unknown labels change nothing and return false.
  bool gotoAndStop(int frame);
  bool gotoAndStop(std::string_view label);
  bool gotoAndPlay(int frame);
  bool gotoAndPlay(std::string_view label);
  void play() { playing_ = true, stir(); }
  void stop() { playing_ = false; }
  // One frame on; past the last frame it goes on at frame 1. Used by the stage's tick.
  void nextFrame();

  // Frames the clip is likely to be sent to next (the scenes one scene leads to, say): a
  // renderer may rasterise what they show ahead of need. Changes nothing drawn.
  void setFramesAhead(std::vector<int> frames);
  const std::vector<int>& framesAhead() const { return framesAhead_; }
  // The framesAheadRevision() of its last setFramesAhead.
  std::uint64_t framesAheadSetAt() const { return framesAheadSetAt_; }
  // Bumped by every setFramesAhead, so that a renderer looks for new ones only after one.
  static std::uint64_t framesAheadRevision() { return framesAheadRevision_; }

  // Binds (or with an empty action, unbinds) the action of a frame, replacing the one before.
  void setFrameAction(int frame, FrameAction action);
  bool hasFrameAction(int frame) const { return frameActions_.count(frame) != 0; }

  // --- properties -----------------------------------------------------------------------
  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v) { setScaleX(v), setScaleY(v); }
  void setRotation(double degrees);
  void setAlpha(double v);
  void setVisible(bool v);
  // Visible itself and every ancestor visible.
  bool visibleInTree() const;

  const std::optional<Glow>& glow() const { return glow_; }
  void setGlow(std::optional<Glow> glow);

  // --- text field -----------------------------------------------------------------------
  bool isText() const { return text_.has_value(); }
  // A translated text field shows the text of its clip's language; setText replaces it
  // with a fixed text.
  const std::string& text() const;
  void setText(std::string text);
  // A text that follows the clip's language, with fallback for a language it lacks.
  void setTranslatedText(std::string fallback, std::shared_ptr<const TextByLanguage> byLanguage);
  bool isTranslatedText() const { return text_ && text_->translated; }

  // --- language -------------------------------------------------------------------------
  // The language translated texts show in this clip and below it, unless a descendant has
  // a language of its own; an empty name inherits the parent's.
  void setLanguage(std::string language);
  // The nearest language set on this clip or an ancestor, or empty.
  const std::string& language() const;
  const TextStyle* textStyle() const { return text_ ? &text_->style : nullptr; }

  // --- geometry -------------------------------------------------------------------------
  Transform localTransform() const;
  Transform stageTransform() const;
  Point localToStage(Point p) const { return stageTransform().apply(p); }
  Point stageToLocal(Point p) const { return stageTransform().inverted().apply(p); }
  // The rectangles the clip draws itself on the current frame, in its own units.
  std::vector<Rect> ownContentRects() const;
  // Whether a point in the clip's own units falls on what it draws itself (or its hit area).
  bool ownContentContains(Point local) const;
  // Content and every child's bounds (visible or not), in stage units.
  Rect stageBounds() const;
  // As stageBounds, but only what is visible.
  Rect visibleStageBounds() const;
  // Bounds in the parent's coordinates (the clip's width and height live here).
  Rect boundsInParent() const;
  bool overlaps(const Clip& other) const { return stageBounds().overlaps(other.stageBounds()); }

  // --- input ----------------------------------------------------------------------------
  // Whether the clip itself can be the target of pointer events.
  bool takesInput() const { return takesInput_; }
  void setTakesInput(bool v) { takesInput_ = v; }
  // Whether its descendants can; when not, touches inside them target this clip.
  bool childrenTakeInput() const { return childrenTakeInput_; }
  void setChildrenTakeInput(bool v) { childrenTakeInput_ = v; }
  bool handCursor() const { return handCursor_; }
  void setHandCursor(bool v) { handCursor_ = v; }

  // Wiring is idempotent: the same key on the same event keeps one handler (the newest).
  void on(EventType type, HandlerKey key, Handler handler);
  template <class T>
  void on(EventType type, T* object, void (T::*member)(Event&)) {
    on(type, HandlerKey::member(object, member),
       [object, member](Event& e) { (object->*member)(e); });
  }
  void off(EventType type, const HandlerKey& key);
  template <class T>
  void off(EventType type, T* object, void (T::*member)(Event&)) {
    off(type, HandlerKey::member(object, member));
  }
  void offAll(const void* owner);
  bool hasListener(EventType type) const;
  bool hasListener(EventType type, const HandlerKey& key) const;
  std::size_t listenerCount(EventType type) const;
  // Runs this clip's handlers for the event (no bubbling).
  void dispatch(Event& event);

  // Changes to anything drawn bump this counter, so a frame is drawn only after a change.
  static std::uint64_t displayRevision() { return revision_; }
  // Bumped by whatever may give a frame work on a stage where there was none: a clip set
  // playing, a clip joining a tree, a new EnterFrame listener. While it stands still, a tree
  // found with nothing to play and nothing listening stays so.
  static std::uint64_t activityRevision() { return activity_; }

 private:
  explicit Clip(const Symbol* symbol, std::string name);
  struct Listener {
    EventType type;
    HandlerKey key;
    Handler handler;
  };
  struct TextField {
    std::string text;
    TextStyle style;
    std::shared_ptr<const TextByLanguage> translated;
  };

  void changeFrame(int frame);
  void syncChildrenToFrame(int oldFrame);
  void insertTimelineChild(Ptr child);
  void applyPlacement(const Placement& p);
  void arrive();
  void arriveChildren();
  void attachTo(Clip* parent);
  void detachFromParent();
  void notifyStage(bool added);
  static void touch() { ++revision_; }
  static void stir() { ++activity_; }

  std::string name_;
  const Symbol* symbol_ = nullptr;
  Clip* parent_ = nullptr;
  std::vector<Ptr> children_;
  int layerIndex_ =
      -1;  // which layer of the parent's symbol made this child; -1 when added by code
  int frame_ = 1;
  bool playing_ = false;
  bool arrived_ = false;
  bool stageRoot_ = false;
  std::uint64_t frameChanges_ = 0;
  std::map<int, FrameAction> frameActions_;
  std::vector<int> framesAhead_;
  std::uint64_t framesAheadSetAt_ = 0;

  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  std::optional<Glow> glow_;
  std::optional<TextField> text_;
  std::string language_;

  bool takesInput_ = true;
  bool childrenTakeInput_ = true;
  bool handCursor_ = false;
  std::vector<Listener> listeners_;

  static inline std::uint64_t revision_ = 0;
  static inline std::uint64_t activity_ = 0;
  static inline std::uint64_t framesAheadRevision_ = 0;
  friend class Stage;
};

}  // namespace latchkey
