/*
 * Checks that text in twenty languages can be drawn. One test per language counts the characters
 * without a glyph; another lays all the sentences on one sheet, writes it as a PNG, reads it back
 * and looks for ink in each row. Both run over the same table with the same style, so a new entry
 * is picked up by both.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/text_check.hpp"
#include "tests/render/render_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::testing {
namespace {

struct Sentence {
  // Also used as the test's name, where GoogleTest takes only letters, digits and underscores.
  const char* language;
  const char* text;
};

// The sheet holds two columns of ten. A twenty-first entry would land on top of the eleventh, as
// the row count starts again while the column stays the second.
constexpr Sentence kSentences[] = {
    {"english", "The key is under the blue vase."},
    {"arabic", "المفتاح تحت المزهرية الزرقاء."},
    {"danish", "Nøglen ligger under den blå vase."},
    {"french", "La clé est sous le vase bleu, près de la fenêtre."},
    {"german", "Der Schlüssel liegt unter der blauen Vase."},
    {"greek", "Το κλειδί είναι κάτω από το μπλε βάζο."},
    {"italian", "La chiave è sotto il vaso blu."},
    {"japanese", "鍵は青い花瓶の下にあります。"},
    {"korean", "열쇠는 파란 꽃병 아래에 있습니다."},
    {"malay", "Kunci itu ada di bawah pasu biru."},
    {"polish", "Klucz leży pod niebieskim wazonem."},
    {"portuguese", "A chave está debaixo do vaso azul."},
    {"russian", "Ключ лежит под синей вазой."},
    {"spanish", "¿La llave está debajo del jarrón azul?"},
    {"swedish", "Nyckeln ligger under den blå vasen."},
    {"turkish", "Anahtar mavi vazonun altında duruyor."},
    {"vietnamese", "Chìa khóa ở dưới chiếc bình màu xanh."},
    {"simplified_chinese", "钥匙在蓝色花瓶下面。"},
    {"traditional_chinese", "鑰匙在藍色花瓶下面。"},
    {"dutch", "De sleutel ligt onder de blauwe vaas."},
};

TextStyle rowStyle() {
  TextStyle s;
  s.size = 17;
  s.width = 380;
  s.height = 44;
  s.valign = TextVAlign::Middle;
  return s;
}

class LanguageTest : public ::testing::TestWithParam<Sentence> {};

TEST_P(LanguageTest, EveryCharacterHasAGlyph) {
  EXPECT_EQ(unknownGlyphCount(GetParam().text, rowStyle()), 0) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::ValuesIn(kSentences),
                         [](const auto& info) { return std::string(info.param.language); });

using LanguageSheet = RenderTest;

// Writes a sheet with every language to look at; each must draw ink in its own row.
TEST_F(LanguageSheet, EveryLanguageDrawsInItsRow) {
  for (std::size_t i = 0; i < std::size(kSentences); ++i) {
    Clip::Ptr row = add(Clip::createText(kSentences[i].language, kSentences[i].text, rowStyle()));
    row->setPosition(i < 10 ? 10 : 410, 10 + double(i % 10) * 46);
  }
  std::string path = (keptOutputDir("language_sheet") / "render_languages.png").string();
  renderer.writePng(root(), path, 1600, 960);
  Image sheet(cairo_image_surface_create_from_png(path.c_str()));
  // An unreadable PNG gives a surface of width 0, so the test stops here rather than failing for
  // each row.
  ASSERT_EQ(sheet.width(), 1600);
  for (std::size_t i = 0; i < std::size(kSentences); ++i) {
    // The sheet is twice the stage's size, so positions double: entry 3 is placed at y 148 and
    // looked for from y 296. The box is 88 high in a step of 92, which keeps it off the next row.
    int x = i < 10 ? 20 : 820, y = 20 + int(i % 10) * 92;
    EXPECT_TRUE(sheet.inkIn(x, y, x + 760, y + 88)) << kSentences[i].language;
  }
}

}  // namespace
}  // namespace latchkey::testing
