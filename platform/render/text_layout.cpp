#include "platform/render/text_layout.hpp"

namespace latchkey {

namespace {

PangoAlignment pangoAlignment(TextAlign align) {
  switch (align) {
    case TextAlign::Centre:
      return PANGO_ALIGN_CENTER;
    case TextAlign::End:
      return PANGO_ALIGN_RIGHT;
    case TextAlign::Start:
      break;
  }
  return PANGO_ALIGN_LEFT;
}

}  // namespace

PangoLayout* createTextLayout(cairo_t* cr, const std::string& text, const TextStyle& style) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
  cairo_font_options_destroy(options);
  pango_layout_context_changed(layout);

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, style.font.c_str());
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  if (style.width > 0) pango_layout_set_width(layout, int(style.width * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  // With auto-dir, left alignment means "the paragraph's start": right for Arabic.
  pango_layout_set_auto_dir(layout, TRUE);
  pango_layout_set_alignment(layout, pangoAlignment(style.align));
  pango_layout_set_text(layout, text.c_str(), int(text.size()));
  return layout;
}

double textTopOffset(PangoLayout* layout, const TextStyle& style) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  double spare = style.height - double(logical.height) / PANGO_SCALE;
  switch (style.valign) {
    case TextVAlign::Middle:
      return spare / 2;
    case TextVAlign::Bottom:
      return spare;
    case TextVAlign::Top:
      break;
  }
  return 0;
}

}  // namespace latchkey
