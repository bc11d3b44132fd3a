// Builds the Pango layout a text field is drawn with, in the field's own units, so that
// drawing, measuring and font checks all shape text the same way.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <string_view>

#include "platform/stage/text_style.hpp"

namespace latchkey {

// A new layout for cr's current transform; the caller unrefs it. Metrics are unhinted so
// the same text wraps the same way at every pixel scale. The display language ("japanese")
// picks the glyph forms Han characters take in it; empty leaves the system's.
PangoLayout* createTextLayout(cairo_t* cr, const std::string& text, const TextStyle& style,
                              std::string_view language = {});

// How far down the box the layout's first line starts, for the style's vertical alignment.
double textTopOffset(PangoLayout* layout, const TextStyle& style);

}  // namespace latchkey
