/*
 * Parses colours and copies the text style fields that are present into a TextStyle, refusing
 * values outside their range or list. It leaves calling finish() to the caller, who may have other
 * fields in the same object.
 */
#include "platform/art/style_reader.hpp"

#include <cctype>

namespace latchkey {

// "#ff8000" has no alpha and gets ff on top, giving 0xffff8000; "#80ff8000" is kept as 0x80ff8000.
std::optional<std::uint32_t> parseColour(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text.substr(1)) {
    // The casts matter because the character functions are undefined for negative char values.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    int digit = std::isdigit(static_cast<unsigned char>(c))
                    ? c - '0'
                    : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    // Makes room for four bits and adds the digit; at most eight digits get here, which just fill
    // 32 bits.
    value = value << 4 | std::uint32_t(digit);
  }
  return text.size() == 7 ? 0xff000000u | value : value;
}

// Absent fields leave the style as it was, so defaults set beforehand survive.
void readTextStyle(FieldReader& fields, TextStyle& style) {
  if (auto font = fields.string("font")) {
    if (font->empty()) fields.at("font").fail("must name a font");
    style.font = *font;
  }
  if (auto size = fields.number("size")) {
    if (*size <= 0) fields.at("size").fail("must be above 0");
    style.size = *size;
  }
  if (auto bold = fields.boolean("bold")) style.bold = *bold;
  if (auto colour = fields.string("colour")) {
    auto value = parseColour(*colour);
    // Tests whether parsing succeeded, not the number, so "#00000000" is accepted.
    if (!value)
      fields.at("colour").fail(inQuotes(*colour) + " is not a colour (#rrggbb or #aarrggbb)");
    style.colour = *value;
  }
  if (auto align = fields.string("align")) {
    if (*align == "start")
      style.align = TextAlign::Start;
    else if (*align == "centre")
      style.align = TextAlign::Centre;
    else if (*align == "end")
      style.align = TextAlign::End;
    else
      fields.at("align").fail(inQuotes(*align) + " is not start, centre or end");
  }
  if (auto valign = fields.string("valign")) {
    if (*valign == "top")
      style.valign = TextVAlign::Top;
    else if (*valign == "middle")
      style.valign = TextVAlign::Middle;
    else if (*valign == "bottom")
      style.valign = TextVAlign::Bottom;
    else
      fields.at("valign").fail(inQuotes(*valign) + " is not top, middle or bottom");
  }
  if (auto width = fields.number("width")) {
    if (*width <= 0) fields.at("width").fail("must be above 0");
    style.width = *width;
  }
  if (auto height = fields.number("height")) {
    if (*height <= 0) fields.at("height").fail("must be above 0");
    style.height = *height;
  }
}

}  // namespace latchkey
