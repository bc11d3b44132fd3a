// How the window shows the stage: its 800 by 480 units stretched to the whole window in
// both directions. Pointer positions arrive in window coordinates (or normalised, for
// touches) and are mapped back to stage units; drawing happens at the real pixel size,
// which on a high-density screen is larger than the window's size in coordinates.
#pragma once

#include "platform/stage/geometry.hpp"

namespace latchkey {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

class ExactFit {
 public:
  // window: the size mouse coordinates are given in; pixels: the drawable's real size.
  ExactFit(PixelSize window, PixelSize pixels) : window_(window), pixels_(pixels) {}

  Point windowToStage(Point windowPoint) const;
  // Touch positions come as fractions of the window, 0 to 1 on each axis.
  static Point normalisedToStage(Point fraction);
  // The size frames are drawn at, so that they are sharp at any density.
  PixelSize drawSize() const { return pixels_; }

 private:
  PixelSize window_;
  PixelSize pixels_;
};

}  // namespace latchkey
