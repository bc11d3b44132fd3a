// Text fields rasterised once per text, style and pixel scale, so that a frame in which
// no text changed does no shaping at all.
#pragma once

#include <string>

#include "platform/render/cairo_ptr.hpp"
#include "platform/render/lru_cache.hpp"
#include "platform/stage/text_style.hpp"

namespace latchkey {

struct TextRaster {
  SurfacePtr surface;  // null when the text leaves no ink
  // Where the raster's top-left corner sits in the field's units, and how many pixels
  // one unit covers in each direction.
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
};

class TextRasters {
 public:
  explicit TextRasters(std::size_t capacityBytes) : cache_(capacityBytes) {}

  // language is the display language the text is shown in (see createTextLayout).
  const TextRaster& get(const std::string& text, const TextStyle& style,
                        const std::string& language, double scaleX, double scaleY);
  void clear() { cache_.clear(); }

 private:
  struct Key {
    std::string text;
    TextStyle style;
    std::string language;
    double scaleX;
    double scaleY;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  LruCache<Key, TextRaster, KeyHash> cache_;
};

}  // namespace latchkey
