// A vertical scroll bar drawn with a given art clip whose children "track" and "thumb" are
// the groove and the handle. The thumb is dragged along the track, or jumps to where the
// track is pressed; the control reports the thumb's place as a fraction, 0 at the top of
// the track and 1 where the thumb's bottom meets the track's bottom.
#pragma once

#include <functional>

#include "platform/stage/clip.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey {

class ScrollBar {
 public:
  // The art must have children named "track" and "thumb"; otherwise std::invalid_argument.
  // The stage must outlive the scroll bar.
  ScrollBar(Stage& stage, Clip::Ptr art, std::function<void(double)> onScroll);
  ~ScrollBar();
  ScrollBar(const ScrollBar&) = delete;
  ScrollBar& operator=(const ScrollBar&) = delete;

  // Places the thumb (clamped to 0..1) without reporting.
  void setFraction(double fraction);
  double fraction() const;
  bool dragging() const;
  Clip& art() const { return *art_; }

 private:
  struct Travel {
    double top;     // the thumb's y at fraction 0
    double bottom;  // the thumb's y at fraction 1
  };
  Travel travel() const;
  void placeThumb(double y);
  void report();
  void onThumbPress(Event& e);
  void onTrackPress(Event& e);
  void onStageMove(Event& e);
  void onStageRelease(Event& e);

  Stage& stage_;
  Clip::Ptr art_;
  Clip::Ptr track_;
  Clip::Ptr thumb_;
  std::function<void(double)> onScroll_;
  bool dragging_ = false;
};

}  // namespace latchkey
