// The drawings a library has just loaded, with the box each is drawn in on the first frame
// of its layer, as stage units when the clip stands unscaled: a renderer takes them to
// rasterise ahead of need, at its own pixel scale, before any of them is shown. Any thread
// may announce; the renderer's thread takes.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/svg_document.hpp"
#include "platform/stage/geometry.hpp"

namespace latchkey {

struct DrawingUse {
  std::weak_ptr<const SvgDocument> document;
  Transform box;  // maps the unit square onto the drawing's box
};

void announceDrawingUses(std::vector<DrawingUse> uses);
// Everything announced since the last call, oldest first.
std::vector<DrawingUse> takeDrawingUses();

}  // namespace latchkey
