// A frame as the list of what it paints, bottom to top, each item with the device pixels it
// may touch and a signature of everything that decides its pixels. Painting a list over a
// region gives that region's pixels; comparing two lists finds the pixels that differ.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/cairo_ptr.hpp"
#include "platform/render/svg_document.hpp"
#include "platform/render/svg_rasters.hpp"
#include "platform/stage/geometry.hpp"

namespace latchkey {

struct PaintItem {
  enum class Kind {
    Image,    // a raster put upright at whole pixels
    Through,  // a raster put through a transform, filtered
    Vector,   // a drawing too large for a raster, rendered as it is painted
    Group,    // what follows, up to its End, is composed apart and faded together
    End,
  };
  Kind kind = Kind::Image;
  SurfacePtr surface;
  // An Image of a drawing whose raster is fetched once the list is made; a Vector drawing.
  std::shared_ptr<const SvgDocument> drawing;
  SvgRasters::Key raster;
  double x = 0, y = 0;  // Image: its top-left pixel
  Transform transform;  // Through, Vector
  double alpha = 1;
  bool opaque = false;
  Rect bounds;  // the device pixels it may touch; a Group's and its End's area
  std::uint64_t signature = 0;
};

using PaintList = std::vector<PaintItem>;

// FNV-1a over the values that decide how something looks.
struct Signature {
  std::uint64_t value = 1469598103934665603ull;
  void bytes(const void* p, std::size_t n) {
    auto b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) value = (value ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void add(const T& v) {
    bytes(&v, sizeof v);
  }
  void add(const std::string& s) {
    add(s.size());
    bytes(s.data(), s.size());
  }
  void add(const Transform& t) { add(t.a), add(t.b), add(t.c), add(t.d), add(t.tx), add(t.ty); }
  void add(const Rect& r) { add(r.x), add(r.y), add(r.width), add(r.height); }
};

// Paints the items that reach region (whole device pixels) onto cr, clipped to it. With
// background, the region is first painted black unless an opaque image covers it.
void paintList(const PaintList& list, cairo_t* cr, const Rect& region, bool background);

// The regions, in whole pixels within area, outside of which both lists paint the same.
std::vector<Rect> changedRegions(const PaintList& before, const PaintList& after, const Rect& area);

}  // namespace latchkey
