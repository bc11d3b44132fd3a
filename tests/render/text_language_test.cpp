// Han characters and CJK punctuation take the forms of the language they are shown in: a
// Taiwanese full stop sits in the middle of its cell, a mainland or Japanese one at the
// bottom left, and the same character may be drawn differently in Japanese and Chinese.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/render/text_rasters.hpp"

namespace latchkey {
namespace {

std::string pixels(const TextRaster& raster) {
  cairo_surface_t* surface = raster.surface.get();
  cairo_surface_flush(surface);
  const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
  return std::string(data, std::size_t(cairo_image_surface_get_stride(surface) *
                                       cairo_image_surface_get_height(surface)));
}

TEST(TextLanguage, PicksTheGlyphFormsOfTheLanguageShown) {
  TextRasters rasters(1 << 22);
  TextStyle style;
  style.size = 24;
  const std::string text = "查看。";
  std::string traditional = pixels(rasters.get(text, style, "chineseT", 2, 2));
  std::string simplified = pixels(rasters.get(text, style, "chineses", 2, 2));
  std::string japanese = pixels(rasters.get(text, style, "japanese", 2, 2));
  EXPECT_NE(traditional, simplified);
  EXPECT_NE(traditional, japanese);
  EXPECT_EQ(pixels(rasters.get(text, style, "chineseT", 2, 2)), traditional) << "kept apart";
}

}  // namespace
}  // namespace latchkey
