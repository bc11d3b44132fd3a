// SVG drawings rendered once per pixel size and orientation and kept as rasters, so that
// drawing a frame is mostly blitting.
#pragma once

#include <cstdint>

#include "platform/render/cairo_ptr.hpp"
#include "platform/render/lru_cache.hpp"
#include "platform/render/svg_document.hpp"

namespace latchkey {

struct SvgRaster {
  SurfacePtr surface;
  // Every pixel fully covered: it may replace what is beneath instead of blending.
  bool opaque = false;
  // The raster's top-left pixel relative to where the drawing's origin lands.
  int x = 0;
  int y = 0;
};

class SvgRasters {
 public:
  explicit SvgRasters(std::size_t capacityBytes) : cache_(capacityBytes) {}

  // The drawing rendered so that its whole box maps through the linear part (a, b, c, d),
  // in pixels: an upright drawing of w by h pixels is (w, 0, 0, h). Orientations that
  // differ by under a sixteenth of a pixel share a raster.
  const SvgRaster& get(const SvgDocument& document, double a, double b, double c, double d);
  // How large a raster of that linear part would be, to refuse sizes Cairo cannot hold.
  static double largestSide(double a, double b, double c, double d);
  void clear() { cache_.clear(); }

 private:
  struct Key {
    const SvgDocument* document;
    std::int64_t a, b, c, d;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  LruCache<Key, SvgRaster, KeyHash> cache_;
};

}  // namespace latchkey
