// Where long texts break into lines: Korean only between words, Japanese and Chinese never
// leaving one or two characters alone on the last line. Each is checked over a sweep of box
// widths, since a fault shows only at the widths where the natural break falls badly.
#include <cairo.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/text_layout.hpp"

namespace latchkey {
namespace {

// The text of each line of the layout, as drawn.
std::vector<std::string> linesOf(const std::string& text, double width) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  TextStyle style;
  style.size = 18;
  style.width = width;
  style.height = 400;
  PangoLayout* layout = createTextLayout(cr, text, style);
  const char* shown = pango_layout_get_text(layout);
  std::vector<std::string> lines;
  for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
    auto* line = static_cast<PangoLayoutLine*>(l->data);
    lines.emplace_back(shown + line->start_index, std::size_t(line->length));
  }
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return lines;
}

long characters(const std::string& text) {
  return g_utf8_strlen(text.c_str(), long(text.size()));
}

TEST(LineBreaks, KoreanBreaksOnlyBetweenWords) {
  const std::string text =
      "방 안 곳곳을 터치해 자세히 살펴보세요. 획득한 아이템은 오른쪽 바에 들어갑니다.";
  for (double width = 120; width <= 420; width += 10) {
    std::vector<std::string> lines = linesOf(text, width);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
      EXPECT_EQ(lines[i].back(), ' ')
          << "width " << width << ": \"" << lines[i] << "\" ends inside a word";
  }
}

TEST(LineBreaks, JapaneseAndChineseLeaveNoShortLastLine) {
  const std::string texts[] = {
      "手がかりを見つけ、鍵を開けて脱出しましょう！進行状況はその都度自動でセーブされます。",
      "寻找线索，打开门锁，成功逃脱！游戏进度会在每一步自动保存。",
      "點選房間各處仔細查看。收集到的物品會放入右側的物品欄。",
  };
  for (const std::string& text : texts)
    for (double width = 120; width <= 480; width += 6) {
      std::vector<std::string> lines = linesOf(text, width);
      if (lines.size() < 2) continue;
      EXPECT_GE(characters(lines.back()), 3)
          << "width " << width << ": last line \"" << lines.back() << "\"";
    }
}

TEST(LineBreaks, JapaneseSentencesStartLinesWhenThatTakesNoMoreLines) {
  const std::string first = "部屋のあちこちをタップして調べましょう。";
  const std::string second = "拾ったアイテムは右側のバーに入ります。";
  std::vector<std::string> lines = linesOf(first + second, 470);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[1], second);
  EXPECT_EQ(linesOf(first + second, 900).size(), 1u) << "a text that fits one line stays whole";
}

}  // namespace
}  // namespace latchkey
