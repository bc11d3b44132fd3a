/*
 * Renders text clips through the shared fixture and judges them by where ink lands, not against
 * stored pictures. A test adds a clip with the 600 by 200 box style, sometimes altered, renders
 * the stage, and asks whether given rectangles hold ink or which columns the ink spans. The
 * parameterised cases cover alignment together with the direction of the script. The last test
 * needs no stage and counts the characters that have no glyph.
 */
#include <gtest/gtest.h>

#include "platform/render/text_check.hpp"
#include "tests/render/render_fixture.hpp"

namespace latchkey::testing {
namespace {

using TextTest = RenderTest;

TextStyle boxStyle(TextAlign align = TextAlign::Start, TextVAlign valign = TextVAlign::Top) {
  TextStyle s;
  s.size = 20;
  s.width = 600;
  s.height = 200;
  s.align = align;
  s.valign = valign;
  return s;
}

TEST_F(TextTest, TextInksInsideItsBoxOnly) {
  add(Clip::createText("t", "Hello, escape room", boxStyle()))->setPosition(100, 100);
  auto image = render();
  EXPECT_TRUE(image->inkIn(100, 100, 700, 300));
  EXPECT_FALSE(image->inkIn(0, 0, 800, 99));
  EXPECT_FALSE(image->inkIn(0, 0, 99, 480));
  EXPECT_FALSE(image->inkIn(0, 301, 800, 480));
}

TEST_F(TextTest, TextTakesItsStyleColour) {
  TextStyle s = boxStyle();
  s.size = 60;
  // The bytes read as alpha, red, green and blue: opaque, with only blue set.
  s.colour = 0xff0000ff;
  add(Clip::createText("t", "IIII", s));
  auto image = render();
  bool blueInk = false;
  for (int y = 0; y < 80 && !blueInk; ++y)
    for (int x = 0; x < 200 && !blueInk; ++x) blueInk = isBlue(image->at(x, y));
  EXPECT_TRUE(blueInk);
  EXPECT_FALSE(image->inkIn(0, 0, 800, 480) && image->at(0, 0).r() > 0);
}

struct AlignCase {
  const char* name;
  const char* text;
  TextAlign align;
  TextVAlign valign;
  // Whether ink is expected in the left and right 200 columns and in the top and bottom 70 rows of
  // the box.
  bool inkLeft, inkRight, inkTop, inkBottom;
};

class TextAlignTest : public RenderTest, public ::testing::WithParamInterface<AlignCase> {};

// The box is 600 by 200 at the stage's origin; a short line fills a small corner of it.
TEST_P(TextAlignTest, ShortLineSitsOnTheSideItsAlignmentAndDirectionSay) {
  const AlignCase& c = GetParam();
  add(Clip::createText("t", c.text, boxStyle(c.align, c.valign)));
  auto image = render();
  // The four bands leave columns 200 to 400 and rows 70 to 130 unchecked between them, so a
  // centred short line must show up in none of them.
  EXPECT_EQ(image->inkIn(0, 0, 200, 200), c.inkLeft);
  EXPECT_EQ(image->inkIn(400, 0, 600, 200), c.inkRight);
  EXPECT_EQ(image->inkIn(0, 0, 600, 70), c.inkTop);
  EXPECT_EQ(image->inkIn(0, 130, 600, 200), c.inkBottom);
}

// Start and End follow the direction of the text, so Arabic at Start and Latin at End both lie on
// the right. The name field becomes part of the test's name, so it must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(AlignCase{"LatinStartIsLeft", "Open", TextAlign::Start,
                                                     TextVAlign::Top, true, false, true, false},
                                           AlignCase{"ArabicStartIsRight", "افتح", TextAlign::Start,
                                                     TextVAlign::Top, false, true, true, false},
                                           AlignCase{"LatinEndIsRight", "Open", TextAlign::End,
                                                     TextVAlign::Top, false, true, true, false},
                                           AlignCase{"CentreIsNeitherSide", "Open",
                                                     TextAlign::Centre, TextVAlign::Middle, false,
                                                     false, false, false},
                                           AlignCase{"BottomIsLow", "Open", TextAlign::Start,
                                                     TextVAlign::Bottom, true, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, ArabicLineReadsRightToLeftFromTheRightEdge) {
  TextStyle s = boxStyle();
  add(Clip::createText("t", "المفتاح تحت المزهرية", s));
  auto [left, right] = render()->inkColumns();
  // The box ends at column 600, so the line must begin within 10 units of that edge, and the next
  // check keeps it in the right half.
  EXPECT_GT(right, 590);
  EXPECT_GT(left, 300);
}

TEST_F(TextTest, LongTextWrapsAtTheBoxWidth) {
  TextStyle s = boxStyle();
  s.width = 200;
  add(Clip::createText("t", "the key is hidden under the old blue vase by the window", s));
  auto image = render();
  EXPECT_FALSE(image->inkIn(201, 0, 800, 480));
  // One line of size 20 at the top ends well above row 60, so ink below that comes from wrapped
  // lines.
  EXPECT_TRUE(image->inkIn(0, 60, 200, 200));
}

TEST_F(TextTest, ChangedTextIsRedrawn) {
  Clip::Ptr field = add(Clip::createText("t", "short", boxStyle()));
  // This first render matters: the clip has then been drawn with the old text, and the second
  // render must not show that drawing again.
  auto before = render()->inkColumns();
  field->setText("a much longer line of text");
  auto after = render()->inkColumns();
  EXPECT_GT(after.second, before.second + 100);
}

TEST_F(TextTest, TextInsideRotatedClipTurnsWithIt) {
  TextStyle s = boxStyle();
  s.size = 30;
  Clip::Ptr field = add(Clip::createText("t", "Rotated", s));
  field->setPosition(400, 40);
  // A quarter turn about the clip's position makes the line run down from (400, 40), with its
  // height reaching left. Ink is therefore expected left of column 400 and none to the right of
  // it.
  field->setRotation(90);
  auto image = render();
  EXPECT_TRUE(image->inkIn(340, 40, 400, 200));
  EXPECT_FALSE(image->inkIn(400, 0, 800, 480));
}

// Each of the two uncovered characters takes three bytes, so a result of 2 shows that characters
// are counted, not bytes.
TEST(UnknownGlyphs, CharactersNoFontCoversAreCounted) {
  TextStyle s;
  EXPECT_EQ(unknownGlyphCount("Plain text", s), 0);
  // Private-use code points have no glyph in any installed font.
  EXPECT_EQ(unknownGlyphCount("\xEE\x80\x80\xEE\x80\x81", s), 2);
}

}  // namespace
}  // namespace latchkey::testing
