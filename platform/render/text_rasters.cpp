/*
 * Turns a text field into a pixel image and keeps it for later frames. A lookup rounds the two
 * scales, joins them with the text, style and language into a key, and returns the cached raster
 * if there is one. On a miss the text is laid out and measured on a scratch context, then drawn
 * into an image cut to its ink and cached.
 */
#include "platform/render/text_rasters.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/text_layout.hpp"

namespace latchkey {

namespace {

// Scales that differ only by rounding noise (a rotating field) share one raster.
double quantised(double scale) {
  // A scale of 1.501 gives round(384.256) / 256 = 1.5, the same as 1.5 itself. The lower bound
  // keeps the result above zero, since rasterise divides by it.
  return std::max(1.0 / 256, std::round(scale * 256) / 256);
}

void setColour(cairo_t* cr, std::uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0,
                        (argb & 0xff) / 255.0, ((argb >> 24) & 0xff) / 255.0);
}

TextRaster rasterise(const std::string& text, const TextStyle& style, const std::string& language,
                     double sx, double sy) {
  TextRaster raster{nullptr, 0, 0, sx, sy};
  SurfacePtr scratch = makeImage(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* measure = cairo_create(scratch.get());
  cairo_scale(measure, sx, sy);
  PangoLayout* layout = createTextLayout(measure, text, style, language);
  cairo_destroy(measure);

  PangoRectangle ink;
  pango_layout_get_extents(layout, &ink, nullptr);
  if (ink.width > 0 && ink.height > 0) {
    double top = textTopOffset(layout, style);
    // A pixel of margin keeps antialiased edges inside the raster.
    double left = std::floor(double(ink.x) / PANGO_SCALE * sx) - 1;
    // Ink extents count from the layout's own top, so the vertical alignment offset is added
    // before scaling to pixels.
    double upper = std::floor((double(ink.y) / PANGO_SCALE + top) * sy) - 1;
    double right = std::ceil(double(ink.x + ink.width) / PANGO_SCALE * sx) + 1;
    double lower = std::ceil((double(ink.y + ink.height) / PANGO_SCALE + top) * sy) + 1;
    raster.surface = makeImage(CAIRO_FORMAT_ARGB32, int(right - left), int(lower - upper));
    // Back to field units: a left edge at pixel -1 with sx = 2 gives -0.5.
    raster.x = left / sx;
    raster.y = upper / sy;
    cairo_t* cr = cairo_create(raster.surface.get());
    // Translating before scaling keeps the shift in whole pixels.
    cairo_translate(cr, -left, -upper);
    cairo_scale(cr, sx, sy);
    // The layout was built for the measuring context, so it has to be matched to this one before
    // it is shown.
    pango_cairo_update_layout(cr, layout);
    setColour(cr, style.colour);
    cairo_move_to(cr, 0, top);
    pango_cairo_show_layout(cr, layout);
    cairo_destroy(cr);
    cairo_surface_flush(raster.surface.get());
  }
  g_object_unref(layout);
  return raster;
}

void mix(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

}  // namespace

std::size_t TextRasters::KeyHash::operator()(const Key& k) const {
  std::size_t seed = std::hash<std::string>{}(k.text);
  mix(seed, std::hash<std::string>{}(k.style.font));
  mix(seed, std::hash<std::string>{}(k.language));
  mix(seed, std::hash<double>{}(k.style.size));
  mix(seed, std::hash<double>{}(k.style.width));
  mix(seed, std::hash<double>{}(k.style.height));
  mix(seed, k.style.colour);
  mix(seed, std::size_t(k.style.bold) | std::size_t(k.style.align) << 1 |
                std::size_t(k.style.valign) << 3);
  mix(seed, std::hash<double>{}(k.scaleX));
  mix(seed, std::hash<double>{}(k.scaleY));
  return seed;
}

const TextRaster& TextRasters::get(const std::string& text, const TextStyle& style,
                                   const std::string& language, double scaleX, double scaleY) {
  Key key{text, style, language, quantised(scaleX), quantised(scaleY)};
  if (const TextRaster* hit = cache_.find(key)) return *hit;
  TextRaster raster = rasterise(text, style, language, key.scaleX, key.scaleY);
  // Text without ink is cached too, with a null surface and only its own length as cost, so asking
  // again skips the shaping.
  std::size_t bytes = raster.surface ? imageBytes(raster.surface.get()) : 0;
  return cache_.insert(key, std::move(raster), bytes + text.size());
}

}  // namespace latchkey
