// Play without a pointer: a focus that moves among the touch targets of the stage, and the
// touches it makes for the player. Arrows move it to the nearest target in that direction,
// Next and Previous go through the targets in reading order, and Activate touches the focused
// target at a point where the stage's own hit test reaches it, exactly as a finger there
// would. A touch that starts a drag, or that waits for the pointer to lift anywhere on the
// stage, becomes a carry: the pointer stays down, the carried clip
// follows the focus over the targets and the places the drop hook names, and Activate lets
// go there after a real drag path; Back moves it home and lets go.
//
// The focus follows what the screen shows: when its target goes away, it returns to the
// target that was focused the last time the screen showed much the same targets (closing a
// panel returns to what opened it), else it moves to the first target in reading order (a new
// scene). Reveal, while held, rings every touch target and touches nothing; a long press of
// about a second where nothing takes a touch does the same until the pointer lifts. Hint rings
// what the hint hook names.
//
// It knows no game: what Back presses, where a carried clip may go and what a hint marks come
// from the hooks. The rings are clips of their own above everything else on the stage, taking
// no input, shown once a key or button has been used.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/focus/focus_input.hpp"
#include "platform/focus/focus_ring.hpp"
#include "platform/stage/clip.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey {

class Stage;

struct FocusHooks {
  // Presses the screen's own back control, or pauses; nothing when the screen has neither.
  std::function<void()> back;
  // Where a carried clip may be let go besides the touch targets (drop targets take no touch).
  std::function<std::vector<Clip::Ptr>()> dropPlaces;
  // What the next step touches: the clip to touch, or the item and where it goes.
  std::function<std::vector<Clip::Ptr>()> hint;
  // Targets a list has scrolled out of view: the focus goes to them too, in their place in
  // reading order, and asks for them to be scrolled into view before it touches them.
  std::function<std::vector<Clip::Ptr>()> outOfView;
  std::function<void(Clip&)> bringIntoView;
};

class KeyFocus {
 public:
  KeyFocus(Stage& stage, const FocusRingArt& art, FocusHooks hooks);
  ~KeyFocus();
  KeyFocus(const KeyFocus&) = delete;
  KeyFocus& operator=(const KeyFocus&) = delete;

  void press(FocusInput input);
  void release(FocusInput input);

  // Brings the focus up to what the stage shows now (it also does so once a frame).
  void refresh();

  Clip* focused() const;
  // Whether the focus ring shows (a key or button has been used).
  bool shown() const { return shown_; }
  // What the focus goes through now, in reading order: the touch targets, or while carrying
  // the places the carried clip may be let go.
  std::vector<Clip*> order() const;
  Clip* carried() const { return carried_.get(); }
  // The clips ringed now in that look; the focus ring only once a key has been used.
  std::vector<Clip*> ringed(RingLook look) const;

 private:
  struct Place {
    Clip::Ptr clip;
    Point point;
    Rect bounds;
    bool inView = true;
  };
  struct Remembered {
    std::weak_ptr<Clip> clip;
    std::vector<std::weak_ptr<Clip>> screen;
  };

  // The touch targets (with the one behind everything, which the focus passes by, only when
  // asked) and the targets scrolled out of view.
  std::vector<Place> places(bool background = false) const;
  std::vector<Place> carryPlaces() const;
  const Place* placeOf(const std::vector<Place>& list, const Clip* clip) const;
  void settle(const std::vector<Place>& list);
  void moveBy(FocusInput direction);
  void step(int by);
  void focusOn(const Place& place);
  void activate();
  void back();
  void movePointerTo(Point p);
  void onPress(Event& e);
  void onRelease(Event& e);
  void draw();

  Stage& stage_;
  const FocusRingArt& art_;
  FocusHooks hooks_;
  Scope scope_;
  Clip::Ptr overlay_;
  bool shown_ = false;
  std::weak_ptr<Clip> focus_;
  // The targets of the screen as the focus last saw it; weak, so that a clip made later at
  // the address of one gone is never taken for it.
  std::vector<std::weak_ptr<Clip>> screen_;
  std::vector<Remembered> memory_;
  Clip::Ptr carried_;
  Point carryHome_;
  std::vector<Place> carryList_;
  bool revealHeld_ = false;
  bool revealPressed_ = false;
  std::optional<TimerId> longPress_;
  Point pressedAt_;
  std::vector<std::weak_ptr<Clip>> hinted_;
  std::vector<std::pair<RingLook, Rect>> drawn_;
  std::vector<std::pair<RingLook, const Clip*>> drawnClips_;
  std::uint64_t seenRevision_ = 0;
};

}  // namespace latchkey
