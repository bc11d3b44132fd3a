#include "platform/render/text_layout.hpp"

#include <glib.h>

#include "platform/locale/display_languages.hpp"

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

bool anyCharacter(const std::string& text, bool (*test)(gunichar)) {
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
    if (test(g_utf8_get_char(at))) return true;
  return false;
}

bool isHangul(gunichar c) {
  return (c >= 0xac00 && c <= 0xd7a3) || (c >= 0x1100 && c <= 0x11ff) ||
         (c >= 0x3130 && c <= 0x318f);
}

// Kana and Han: scripts written without spaces, whose lines may break between characters.
bool isKanaOrHan(gunichar c) {
  return (c >= 0x3040 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x4dbf) ||
         (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff);
}

// Korean is written with spaces between words and read badly when a word is split, so its
// lines break only at spaces (a word longer than the line still breaks, as a last resort).
void keepKoreanWordsWhole(PangoLayout* layout, const std::string& text) {
  PangoAttrList* attributes = pango_attr_list_new();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of(" \n", start);
    if (end == std::string::npos) end = text.size();
    if (end > start) {
      PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
      whole->start_index = guint(start);
      whole->end_index = guint(end);
      pango_attr_list_insert(attributes, whole);
    }
    start = end + 1;
  }
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
}

// A Japanese or Chinese text of several sentences that wraps anyway reads best with each
// sentence starting a line, as long as that takes no more lines. Returns the text laid out.
std::string startSentencesOnNewLines(PangoLayout* layout, const std::string& text) {
  int lines = pango_layout_get_line_count(layout);
  if (lines < 2) return text;
  std::string broken;
  bool inserted = false;
  for (const char* at = text.c_str(); *at;) {
    const char* next = g_utf8_next_char(at);
    broken.append(at, std::size_t(next - at));
    gunichar c = g_utf8_get_char(at);
    bool endsSentence = c == 0x3002 || c == 0xff01 || c == 0xff1f;  // 。！？
    if (endsSentence && *next && *next != '\n') broken += '\n', inserted = true;
    at = next;
  }
  if (!inserted) return text;
  pango_layout_set_text(layout, broken.c_str(), int(broken.size()));
  if (pango_layout_get_line_count(layout) <= lines) return broken;
  pango_layout_set_text(layout, text.c_str(), int(text.size()));
  return text;
}

// A last line of one or two characters reads as a stray in Japanese and Chinese: the
// break before it moves back (to a place the line-break rules allow) so that it holds three.
void avoidShortLastLine(PangoLayout* layout, const std::string& text) {
  constexpr int kShortest = 3;
  int lines = pango_layout_get_line_count(layout);
  if (lines < 2) return;
  PangoLayoutLine* last = pango_layout_get_line_readonly(layout, lines - 1);
  PangoLayoutLine* before = pango_layout_get_line_readonly(layout, lines - 2);
  if (last->is_paragraph_start) return;
  const char* base = text.c_str();
  long lastLength = g_utf8_strlen(base + last->start_index, last->length);
  if (lastLength == 0 || lastLength >= kShortest) return;

  gint count = 0;
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &count);
  long beforeStart = g_utf8_pointer_to_offset(base, base + before->start_index);
  long breakAt = g_utf8_pointer_to_offset(base, base + last->start_index);
  // Keep the line before at least as long as the new last line.
  for (long at = breakAt - (kShortest - lastLength); at > beforeStart + kShortest; --at) {
    if (at >= count || !attrs[at].is_line_break) continue;
    std::size_t cut = std::size_t(g_utf8_offset_to_pointer(base, at) - base);
    std::string broken = text.substr(0, cut) + '\n' + text.substr(cut);
    pango_layout_set_text(layout, broken.c_str(), int(broken.size()));
    if (pango_layout_get_line_count(layout) == lines) return;
    break;
  }
  pango_layout_set_text(layout, text.c_str(), int(text.size()));
}

// Japanese, Korean and the two Chinese writings draw some of the same characters
// differently, and fontconfig picks the face for them by this tag.
void useLanguage(PangoLayout* layout, std::string_view name) {
  for (const DisplayLanguage& language : displayLanguages()) {
    if (language.name != name) continue;
    std::string tag = language.code == "zh-Hans"   ? "zh-cn"
                      : language.code == "zh-Hant" ? "zh-tw"
                                                   : std::string(language.code);
    pango_context_set_language(pango_layout_get_context(layout),
                               pango_language_from_string(tag.c_str()));
    pango_layout_context_changed(layout);
    return;
  }
}

}  // namespace

PangoLayout* createTextLayout(cairo_t* cr, const std::string& text, const TextStyle& style,
                              std::string_view language) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
  cairo_font_options_destroy(options);
  pango_layout_context_changed(layout);
  useLanguage(layout, language);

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
  bool korean = anyCharacter(text, isHangul);
  if (korean) keepKoreanWordsWhole(layout, text);
  pango_layout_set_text(layout, text.c_str(), int(text.size()));
  if (!korean && style.width > 0 && anyCharacter(text, isKanaOrHan))
    avoidShortLastLine(layout, startSentencesOnNewLines(layout, text));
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
