#include "platform/stage/touch_targets.hpp"

#include <algorithm>
#include <optional>

#include "platform/stage/stage.hpp"

namespace latchkey {
namespace {

// A grid this fine finds an uncovered corner of a partly covered clip without trying
// every unit of it; finer grids would cost more than the targets they could still find.
constexpr int kGridCells = 6;
// Drawn parts tried by their centres before the grid.
constexpr std::size_t kPartsTried = 16;

const Rect kStageRect{0, 0, Stage::kWidth, Stage::kHeight};

Rect onStage(const Rect& r) {
  double l = std::max(r.x, 0.0), t = std::max(r.y, 0.0);
  double rr = std::min(r.right(), Stage::kWidth), bb = std::min(r.bottom(), Stage::kHeight);
  return {l, t, rr - l, bb - t};
}

// The stage rectangles the clip and its visible descendants draw.
void collectParts(const Clip& clip, const Transform& toStage, std::vector<Rect>& parts) {
  if (!clip.visible() || parts.size() >= kPartsTried) return;
  for (const Rect& own : clip.ownContentRects()) {
    Rect r = onStage(toStage.apply(own));
    if (!r.empty()) parts.push_back(r);
  }
  for (const Clip::Ptr& c : clip.children()) collectParts(*c, toStage * c->localTransform(), parts);
}

std::optional<Point> reachingPoint(const Stage& stage, const Clip& clip) {
  Rect bounds = onStage(clip.visibleStageBounds());
  if (bounds.empty()) return std::nullopt;
  auto reaches = [&](Point p) {
    return kStageRect.contains(p) && touchTargetAt(stage, p) == &clip;
  };
  if (reaches(bounds.centre())) return bounds.centre();
  std::vector<Rect> parts;
  collectParts(clip, clip.stageTransform(), parts);
  for (const Rect& part : parts)
    if (reaches(part.centre())) return part.centre();
  for (int row = 0; row < kGridCells; ++row)
    for (int col = 0; col < kGridCells; ++col) {
      Point p{bounds.x + bounds.width * (col + 0.5) / kGridCells,
              bounds.y + bounds.height * (row + 0.5) / kGridCells};
      if (reaches(p)) return p;
    }
  return std::nullopt;
}

void collectTargets(const Stage& stage, const Clip::Ptr& clip, bool inputAllowed,
                    std::vector<TouchTarget>& out) {
  if (!clip->visible() || !inputAllowed) return;
  if (answersTouch(*clip))
    if (std::optional<Point> p = reachingPoint(stage, *clip)) out.push_back({clip, *p});
  for (const Clip::Ptr& c : clip->children())
    collectTargets(stage, c, clip->childrenTakeInput(), out);
}

}  // namespace

bool answersTouch(const Clip& clip) {
  return clip.handCursor() || clip.hasListener(EventType::Press) ||
         clip.hasListener(EventType::Release) || clip.hasListener(EventType::Touch);
}

Clip* touchTargetAt(const Stage& stage, Point p) {
  // The stage root (the one clip without a parent) hears releases anywhere; it is no target.
  for (Clip* at = stage.hitTest(p); at && at->parent(); at = at->parent())
    if (answersTouch(*at)) return at;
  return nullptr;
}

std::vector<TouchTarget> touchTargets(Stage& stage) {
  std::vector<TouchTarget> out;
  const Clip& root = stage.root();
  for (const Clip::Ptr& c : root.children())
    collectTargets(stage, c, root.childrenTakeInput(), out);
  return out;
}

}  // namespace latchkey
