// Small pieces of geometry in device pixels that the renderer's parts share.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/stage/geometry.hpp"

namespace latchkey {

inline cairo_matrix_t toCairo(const Transform& t) {
  return {t.a, t.b, t.c, t.d, t.tx, t.ty};
}
inline Transform fromCairo(const cairo_matrix_t& m) {
  return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}
inline Transform scaling(double sx, double sy) {
  return {sx, 0, 0, sy, 0, 0};
}

// Translation and positive scale only: rasters made at that scale can be blitted unfiltered.
inline bool axisAligned(const Transform& t) {
  return std::abs(t.b) < 1e-9 && std::abs(t.c) < 1e-9 && t.a > 0 && t.d > 0;
}

inline Rect intersected(const Rect& a, const Rect& b) {
  double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
  if (r <= l || bt <= t) return {};
  return {l, t, r - l, bt - t};
}

inline Rect expanded(const Rect& r, double by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Whole pixels covering r.
inline Rect pixelAligned(const Rect& r) {
  if (r.empty()) return {};
  double l = std::floor(r.x), t = std::floor(r.y);
  return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

inline bool encloses(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

}  // namespace latchkey
