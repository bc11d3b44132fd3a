/*
 * Turns pointer events on two child clips into a fraction from 0 to 1, and a fraction back into a
 * thumb position. The thumb's y is the only record of the value: setting and reading both go
 * through the limits that travel() measures afresh. A thumb press hands the movement to the
 * stage's drag, which the root's move and release events then report, while a track press places
 * the thumb directly.
 */
#include "platform/stage/scroll_bar.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace latchkey {
namespace {

Clip::Ptr partOf(const Clip::Ptr& art, const char* name) {
  if (!art) throw std::invalid_argument("ScrollBar: no art clip");
  Clip::Ptr part = art->childPtr(name);
  if (!part)
    throw std::invalid_argument("ScrollBar: art clip '" + art->name() + "' has no child '" + name +
                                "'");
  return part;
}

HandlerKey thumbPressKey(const ScrollBar* bar) {
  return HandlerKey::named(bar, "thumb press");
}
HandlerKey trackPressKey(const ScrollBar* bar) {
  return HandlerKey::named(bar, "track press");
}
HandlerKey stageMoveKey(const ScrollBar* bar) {
  return HandlerKey::named(bar, "stage move");
}
HandlerKey stageReleaseKey(const ScrollBar* bar) {
  return HandlerKey::named(bar, "stage release");
}

}  // namespace

// Members initialise in the header's order, so art_ is set before partOf reads it. A missing part
// throws here, before any handler capturing this is wired.
ScrollBar::ScrollBar(Stage& stage, Clip::Ptr art, std::function<void(double)> onScroll)
    : stage_(stage),
      art_(std::move(art)),
      track_(partOf(art_, "track")),
      thumb_(partOf(art_, "thumb")),
      onScroll_(std::move(onScroll)) {
  thumb_->on(EventType::Press, thumbPressKey(this), [this](Event& e) { onThumbPress(e); });
  track_->on(EventType::Press, trackPressKey(this), [this](Event& e) { onTrackPress(e); });
  // The root ends each bubbling chain, so a drag keeps reporting with the pointer off the art,
  // unless a handler on the way stops the event.
  stage_.root().on(EventType::PointerMove, stageMoveKey(this),
                   [this](Event& e) { onStageMove(e); });
  stage_.root().on(EventType::Release, stageReleaseKey(this),
                   [this](Event& e) { onStageRelease(e); });
}

ScrollBar::~ScrollBar() {
  if (dragging()) stage_.stopDrag();
  thumb_->off(EventType::Press, thumbPressKey(this));
  track_->off(EventType::Press, trackPressKey(this));
  stage_.root().off(EventType::PointerMove, stageMoveKey(this));
  stage_.root().off(EventType::Release, stageReleaseKey(this));
}

// In the thumb's parent's units; the thumb's origin need not be its top edge.
ScrollBar::Travel ScrollBar::travel() const {
  Rect track = track_->boundsInParent();
  Rect thumb = thumb_->boundsInParent();
  // With a track from 10 to 210 and a thumb 40 high whose origin is at its middle, originToTop is
  // -20, so y runs from 30 to 190 and fraction 0.25 gives y 70.
  double originToTop = thumb.y - thumb_->y();
  double top = track.y - originToTop;
  double bottom = track.bottom() - thumb.height - originToTop;
  return {top, std::max(top, bottom)};
}

void ScrollBar::placeThumb(double y) {
  Travel t = travel();
  thumb_->setY(std::clamp(y, t.top, t.bottom));
}

void ScrollBar::setFraction(double fraction) {
  Travel t = travel();
  placeThumb(t.top + (t.bottom - t.top) * std::clamp(fraction, 0.0, 1.0));
}

double ScrollBar::fraction() const {
  Travel t = travel();
  // A thumb at least as tall as the track has no travel; returning here avoids dividing by zero.
  if (t.bottom <= t.top) return 0;
  return std::clamp((thumb_->y() - t.top) / (t.bottom - t.top), 0.0, 1.0);
}

// Another drag started elsewhere ends ours.
bool ScrollBar::dragging() const {
  return dragging_ && stage_.dragged() == thumb_.get();
}

void ScrollBar::report() {
  if (onScroll_) onScroll_(fraction());
}

void ScrollBar::onThumbPress(Event&) {
  Travel t = travel();
  // Zero width pins x, so the drag moves the thumb vertically only.
  stage_.startDrag(*thumb_, false, Rect{thumb_->x(), t.top, 0, t.bottom - t.top});
  dragging_ = true;
}

void ScrollBar::onTrackPress(Event& e) {
  if (thumb_->stageBounds().contains(e.stagePoint)) return;
  Point p = thumb_->parent() ? thumb_->parent()->stageToLocal(e.stagePoint) : e.stagePoint;
  Rect thumb = thumb_->boundsInParent();
  double originToTop = thumb.y - thumb_->y();
  placeThumb(p.y - thumb.height / 2 - originToTop);
  report();
}

void ScrollBar::onStageMove(Event&) {
  if (dragging()) report();
}

void ScrollBar::onStageRelease(Event&) {
  // Read before the flag is cleared, since dragging() depends on it. If another drag has taken
  // over, the flag still drops but that drag is left running.
  bool ours = dragging();
  dragging_ = false;
  if (!ours) return;
  stage_.stopDrag();
  report();
}

}  // namespace latchkey
