/*
 * Lays the text out on a throwaway one-pixel surface, because Pango counts the unknown glyphs from
 * the layout alone and nothing has to be drawn.
 */
#include "platform/render/text_check.hpp"

#include "platform/render/cairo_ptr.hpp"
#include "platform/render/text_layout.hpp"

namespace latchkey {

int unknownGlyphCount(const std::string& text, const TextStyle& style) {
  SurfacePtr scratch = makeImage(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(scratch.get());
  PangoLayout* layout = createTextLayout(cr, text, style);
  int unknown = pango_layout_get_unknown_glyphs_count(layout);
  g_object_unref(layout);
  cairo_destroy(cr);
  return unknown;
}

}  // namespace latchkey
