// Font coverage check: how many characters of a text would show as missing-glyph boxes
// when laid out in a style, so that every language can be proved to have a font.
#pragma once

#include <string>

#include "platform/stage/text_style.hpp"

namespace latchkey {

int unknownGlyphCount(const std::string& text, const TextStyle& style);

}  // namespace latchkey
