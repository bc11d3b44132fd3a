// The text style fields shared by text layers and localised symbols, and the colour format.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/art/field_reader.hpp"
#include "platform/stage/text_style.hpp"

namespace latchkey {

// Reads whichever of font, size, bold, colour, align, valign, width and height are present.
void readTextStyle(FieldReader& fields, TextStyle& style);

// "#rrggbb" (opaque) or "#aarrggbb" as 0xAARRGGBB; nothing when malformed.
std::optional<std::uint32_t> parseColour(std::string_view text);

}  // namespace latchkey
