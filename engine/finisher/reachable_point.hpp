// Where a finger reaches a clip: a point on the stage at which the stage's own hit test
// finds that clip, so a touch there goes to it and not to whatever covers part of it.
#pragma once

#include <optional>

#include "platform/stage/geometry.hpp"

namespace latchkey {
class Clip;
class Stage;
}  // namespace latchkey

namespace latchkey::engine {

// `exact`: the hit must be the clip itself, as navigation reads the name of the innermost
// element touched; otherwise a hit on one of its descendants reaches it as well. The centre
// of what shows of the clip is tried first, then ever finer grids over it; null when the
// clip is hidden, off the stage or covered everywhere.
std::optional<Point> reachablePoint(const Stage& stage, const Clip& clip, bool exact);

}  // namespace latchkey::engine
