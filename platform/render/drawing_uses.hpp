// The drawings of the libraries loaded, with the box each is drawn in on the first frame of
// its layer, as stage units when the clip stands unscaled: a renderer takes them to rasterise
// ahead of need, at its own pixel scale, before any of them is shown. A library's uses last
// as long as the token it announces them with. Any thread may announce; a renderer's thread
// takes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/svg_document.hpp"
#include "platform/stage/geometry.hpp"

namespace latchkey {

struct DrawingUse {
  // Weak: only the library keeps its drawings, so that they go with it.
  std::weak_ptr<const SvgDocument> document;
  Transform box;       // maps the unit square onto the drawing's box
  int firstFrame = 1;  // of its layer: earlier frames tend to show sooner
};

void announceDrawingUses(std::weak_ptr<const void> owner, std::vector<DrawingUse> uses);
// The uses announced after `seen` by owners still alive, one list per announcement, oldest
// first; `seen` moves on to the latest announcement.
std::vector<std::vector<DrawingUse>> drawingUsesSince(std::uint64_t& seen);

}  // namespace latchkey
