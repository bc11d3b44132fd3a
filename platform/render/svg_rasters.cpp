#include "platform/render/svg_rasters.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace latchkey {

namespace {

constexpr double kSteps = 16;

bool everyPixelOpaque(cairo_surface_t* surface) {
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  int width = cairo_image_surface_get_width(surface);
  int height = cairo_image_surface_get_height(surface);
  for (int y = 0; y < height; ++y) {
    auto row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < width; ++x)
      if ((row[x] >> 24) != 0xff) return false;
  }
  return true;
}

struct Span {
  double low, high;
};

// Where the unit box's corners fall along one axis.
Span spanOf(double along, double across) {
  return {std::min({0.0, along, across, along + across}),
          std::max({0.0, along, across, along + across})};
}

}  // namespace

std::size_t SvgRasters::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>{}(k.document);
  for (std::int64_t v : {k.a, k.b, k.c, k.d}) h = h * 1000003u ^ std::hash<std::int64_t>{}(v);
  return h;
}

double SvgRasters::largestSide(double a, double b, double c, double d) {
  Span xs = spanOf(a, c), ys = spanOf(b, d);
  return std::max(xs.high - xs.low, ys.high - ys.low);
}

const SvgRaster& SvgRasters::get(const SvgDocument& document, double a, double b, double c,
                                 double d) {
  auto step = [](double v) { return std::int64_t(std::llround(v * kSteps)); };
  Key key{&document, step(a), step(b), step(c), step(d)};
  if (const SvgRaster* hit = cache_.find(key)) return *hit;
  a = double(key.a) / kSteps, b = double(key.b) / kSteps;
  c = double(key.c) / kSteps, d = double(key.d) / kSteps;

  Span xs = spanOf(a, c), ys = spanOf(b, d);
  SvgRaster raster;
  raster.x = int(std::floor(xs.low));
  raster.y = int(std::floor(ys.low));
  int width = std::max(1, int(std::ceil(xs.high)) - raster.x);
  int height = std::max(1, int(std::ceil(ys.high)) - raster.y);
  raster.surface = makeImage(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(raster.surface.get());
  cairo_matrix_t toPixels = {a, b, c, d, -double(raster.x), -double(raster.y)};
  cairo_set_matrix(cr, &toPixels);
  // Scaling the context rather than the viewport stretches the drawing to fill its box, as
  // a drawing layer's width and height ask, instead of letterboxing its aspect ratio.
  cairo_scale(cr, 1 / document.width(), 1 / document.height());
  document.render(cr, document.width(), document.height());
  cairo_destroy(cr);
  cairo_surface_flush(raster.surface.get());
  raster.opaque = everyPixelOpaque(raster.surface.get());
  std::size_t bytes = imageBytes(raster.surface.get());
  return cache_.insert(key, std::move(raster), bytes);
}

}  // namespace latchkey
