#include "platform/time/easing.hpp"

#include <algorithm>
#include <cmath>

namespace latchkey {

double eased(Easing easing, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::QuadIn:
      return t * t;
    case Easing::QuadOut:
      return t * (2 - t);
    case Easing::QuadInOut:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::ExpoOut:
      // The plain curve stops short of 1 (by 2^-10); finish the journey exactly.
      return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
  }
  return t;
}

}  // namespace latchkey
