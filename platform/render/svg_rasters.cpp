#include "platform/render/svg_rasters.hpp"

namespace latchkey {

namespace {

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

}  // namespace

const SvgRaster& SvgRasters::get(const SvgDocument& document, int pixelWidth, int pixelHeight) {
  Key key{&document, pixelWidth, pixelHeight};
  if (const SvgRaster* hit = cache_.find(key)) return *hit;
  SvgRaster raster{makeImage(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight), false};
  cairo_t* cr = cairo_create(raster.surface.get());
  // Scaling the context rather than the viewport stretches the drawing to fill the raster,
  // as a drawing layer's width and height ask, instead of letterboxing its aspect ratio.
  cairo_scale(cr, pixelWidth / document.width(), pixelHeight / document.height());
  document.render(cr, document.width(), document.height());
  cairo_destroy(cr);
  cairo_surface_flush(raster.surface.get());
  raster.opaque = everyPixelOpaque(raster.surface.get());
  std::size_t bytes = imageBytes(raster.surface.get());
  return cache_.insert(key, std::move(raster), bytes);
}

}  // namespace latchkey
