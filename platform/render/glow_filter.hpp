// The glow filter applied to a rendered subtree: an outer glow spreads the subtree's
// blurred silhouette beneath it, an inner glow spreads the blurred outside over its edges.
#pragma once

#include "platform/render/cairo_ptr.hpp"
#include "platform/stage/clip.hpp"

namespace latchkey {

// Blurs an A8 image in place: three box passes per direction, together as wide as one box
// of radiusX by radiusY pixels.
void blurAlpha(cairo_surface_t* a8, double radiusX, double radiusY);

// The pixels a glow of this blur (in pixels) may reach beyond the subtree's edge.
int glowReach(double blurX, double blurY);

// The subtree with its glow, as a new image the size of subtree (an ARGB32 image that
// leaves room for the glow's reach around the content).
SurfacePtr applyGlow(cairo_surface_t* subtree, const Glow& glow, double blurX, double blurY);

}  // namespace latchkey
