#include "engine/finisher/reachable_point.hpp"

#include <algorithm>

#include "platform/stage/stage.hpp"

namespace latchkey::engine {
namespace {

// Grids of n by n points over the clip, coarse to fine: a clip covered but for a sliver of
// a seventeenth of its size is still found.
constexpr int kGrids[] = {3, 5, 9, 17};

bool reaches(const Clip* hit, const Clip& clip, bool exact) {
  if (exact) return hit == &clip;
  for (const Clip* at = hit; at; at = at->parent())
    if (at == &clip) return true;
  return false;
}

}  // namespace

std::optional<Point> reachablePoint(const Stage& stage, const Clip& clip, bool exact) {
  if (!clip.visibleInTree() || !clip.onStage()) return std::nullopt;
  Rect seen = clip.visibleStageBounds();
  double left = std::max(0.0, seen.x), top = std::max(0.0, seen.y);
  double right = std::min(Stage::kWidth, seen.right());
  double bottom = std::min(Stage::kHeight, seen.bottom());
  if (right <= left || bottom <= top) return std::nullopt;
  Rect area{left, top, right - left, bottom - top};
  if (Point centre = area.centre(); reaches(stage.hitTest(centre), clip, exact)) return centre;
  for (int n : kGrids)
    for (int row = 0; row < n; ++row)
      for (int column = 0; column < n; ++column) {
        Point p{area.x + area.width * (column + 0.5) / n, area.y + area.height * (row + 0.5) / n};
        if (reaches(stage.hitTest(p), clip, exact)) return p;
      }
  return std::nullopt;
}

}  // namespace latchkey::engine
