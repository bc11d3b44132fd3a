// Shared ownership of Cairo image surfaces, so a cached raster stays alive while a frame
// that drew it still holds it.
#pragma once

#include <cairo.h>

#include <memory>

namespace latchkey {

using SurfacePtr = std::shared_ptr<cairo_surface_t>;

inline SurfacePtr adoptSurface(cairo_surface_t* surface) {
  return SurfacePtr(surface, cairo_surface_destroy);
}

inline SurfacePtr makeImage(cairo_format_t format, int width, int height) {
  return adoptSurface(cairo_image_surface_create(format, width, height));
}

inline std::size_t imageBytes(cairo_surface_t* surface) {
  return std::size_t(cairo_image_surface_get_stride(surface)) *
         std::size_t(cairo_image_surface_get_height(surface));
}

}  // namespace latchkey
