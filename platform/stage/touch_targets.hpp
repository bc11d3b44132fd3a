// Touch targets: every clip a player's touch would reach right now, each with a stage point
// where a touch reaches it, for anything that touches the stage on a player's behalf (the
// explorer, keyboard and gamepad focus, revealing hotspots).
//
// A clip is a touch target when it answers a touch itself: it listens for press, release or
// touch, or shows the pointing hand. A touch at a point reaches the innermost such clip on
// the chain from the stage's own hit test upwards, so a button made of drawn parts is one
// target, and a target inside another is its own. The point is chosen where the hit test
// really lands on the target: the centre of what it shows when that is uncovered, else the
// centre of one of its drawn parts, else the first cell of a grid over its visible bounds.
// A clip that is hidden, under a subtree that takes no input, wholly covered or wholly off
// the stage is no target.
//
// The list follows the display tree, bottom to top (parents before their children), so the
// same stage gives the same list in the same order.
#pragma once

#include <vector>

#include "platform/stage/clip.hpp"
#include "platform/stage/geometry.hpp"

namespace latchkey {

class Stage;

struct TouchTarget {
  Clip::Ptr clip;
  Point point;  // in stage units, on the stage
};

std::vector<TouchTarget> touchTargets(Stage& stage);

// The touch target a touch at p reaches, or null when none answers there.
Clip* touchTargetAt(const Stage& stage, Point p);

// Whether the clip answers a touch itself (see above).
bool answersTouch(const Clip& clip);

}  // namespace latchkey
