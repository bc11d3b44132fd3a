// SVG drawings rendered once per pixel size and kept as rasters, so drawing a frame is
// mostly blitting.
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
};

class SvgRasters {
 public:
  explicit SvgRasters(std::size_t capacityBytes) : cache_(capacityBytes) {}

  const SvgRaster& get(const SvgDocument& document, int pixelWidth, int pixelHeight);
  void clear() { cache_.clear(); }

 private:
  struct Key {
    const SvgDocument* document;
    int width;
    int height;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<const void*>{}(k.document) ^ (std::size_t(k.width) << 1) ^
             (std::size_t(k.height) << 17);
    }
  };
  LruCache<Key, SvgRaster, KeyHash> cache_;
};

}  // namespace latchkey
