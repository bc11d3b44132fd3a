/*
 * Works out where a layer's content sits on a frame by blending the keyframes on either side, and
 * looks up frames by label. Neither keeps state, so frames can be asked for in any order.
 */
#include "platform/stage/symbol.hpp"

#include <cmath>

namespace latchkey {
namespace {

double eased(Interpolation how, double t) {
  switch (how) {
    case Interpolation::Linear:
      return t;
    case Interpolation::Hold:
      return 0;
    case Interpolation::EaseIn:
      return t * t;
    case Interpolation::EaseOut:
      return 1 - (1 - t) * (1 - t);
    case Interpolation::EaseInOut:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}

double mix(double from, double to, double t) {
  return from + (to - from) * t;
}

}  // namespace

Placement Layer::placementAt(int frame) const {
  if (keys.empty()) return {};
  if (frame <= keys.front().frame) return keys.front().placement;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const Keyframe& from = keys[i];
    const Keyframe& to = keys[i + 1];
    // The pair that gets past this has from.frame <= frame < to.frame, so the division below never
    // meets zero. With keys at frames 1 and 11, frame 6 gives 0.5; EaseIn makes that 0.25, and an
    // x going from 0 to 100 lands on 25.
    if (frame >= to.frame) continue;
    double t = eased(from.toNext, double(frame - from.frame) / double(to.frame - from.frame));
    const Placement& a = from.placement;
    const Placement& b = to.placement;
    return {mix(a.x, b.x, t),
            mix(a.y, b.y, t),
            mix(a.scaleX, b.scaleX, t),
            mix(a.scaleY, b.scaleY, t),
            mix(a.rotation, b.rotation, t),
            mix(a.alpha, b.alpha, t)};
  }
  return keys.back().placement;
}

std::optional<int> Symbol::frameOfLabel(std::string_view label) const {
  for (const FrameLabel& l : labels)
    if (l.name == label) return l.frame;
  return std::nullopt;
}

}  // namespace latchkey
