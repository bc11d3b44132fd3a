// Easing curves for motion made by code: each maps the share of a duration that has passed
// (0 to 1) to the share of the way travelled.
#pragma once

namespace latchkey {

enum class Easing {
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  ExpoOut,  // exponential ease-out: most of the way at once, then a long settle
  // What a motion that names no curve gets.
  Default = QuadOut,
};

// t outside 0..1 is clamped; every curve gives exactly 0 at 0 and 1 at 1.
double eased(Easing easing, double t);

}  // namespace latchkey
