#include "platform/device/exact_fit.hpp"

#include "platform/stage/stage.hpp"

namespace latchkey {

Point ExactFit::windowToStage(Point windowPoint) const {
  // A window being created or minimised may briefly report no size; nothing maps then.
  if (window_.width <= 0 || window_.height <= 0) return {};
  return normalisedToStage({windowPoint.x / window_.width, windowPoint.y / window_.height});
}

Point ExactFit::normalisedToStage(Point fraction) {
  return {fraction.x * Stage::kWidth, fraction.y * Stage::kHeight};
}

}  // namespace latchkey
