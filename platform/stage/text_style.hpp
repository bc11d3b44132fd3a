// How a text field draws its text: font, size, colour, alignment and the box it fills.
#pragma once

#include <cstdint>
#include <string>

namespace latchkey {

enum class TextAlign { Start, Centre, End };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
  std::string font = "Noto Sans";
  double size = 16;  // in stage units
  bool bold = false;
  std::uint32_t colour = 0xff000000;   // 0xAARRGGBB
  TextAlign align = TextAlign::Start;  // Start follows the text's own direction (right for Arabic)
  TextVAlign valign = TextVAlign::Top;
  double width = 200;  // the box, in the clip's units; text wraps at its width
  double height = 40;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace latchkey
