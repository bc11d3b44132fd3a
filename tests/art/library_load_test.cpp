/*
 * Loads one fixture library and checks it at two levels. Some tests read the parsed symbols, with
 * their frames, labels, layers and shared drawings; others create clips and move them from frame
 * to frame to see which children exist and where keyframes put them. The library is loaded once
 * for the suite and held as const, while clips are created anew inside the tests that need them,
 * so moving a clip in one test leaves the others alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/art/library.hpp"
#include "platform/render/svg_document.hpp"

namespace latchkey {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

class ChestLibrary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    library = Library::load(LATCHKEY_TEST_FIXTURES "/art/chest/lib.json");
  }
  // Releases the library when the suite ends instead of leaving it to static destruction at
  // program exit.
  static void TearDownTestSuite() { library.reset(); }

  const Symbol& symbol(std::string_view name) {
    const Symbol* found = library->symbol(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  // Static because the suite's set-up fills it before a fixture object exists.
  static inline std::unique_ptr<const Library> library;
};

// Matches a FrameLabel by its two fields, so that ElementsAre can check a list of labels together
// with its order.
auto label(const std::string& name, int frame) {
  return AllOf(Field(&FrameLabel::name, name), Field(&FrameLabel::frame, frame));
}

TEST_F(ChestLibrary, HoldsEverySymbolTheFileDeclares) {
  // The names come sorted by character code, where capitals precede small letters, so "btnPlay" is
  // last.
  EXPECT_THAT(library->symbolNames(), ElementsAre("Blink", "Chest", "Key", "Lid", "btnPlay"));
  // Looking up an unknown name gives null rather than an exception.
  EXPECT_EQ(library->symbol("Chst"), nullptr);
  EXPECT_EQ(library->file(), LATCHKEY_TEST_FIXTURES "/art/chest/lib.json");
}

TEST_F(ChestLibrary, ReadsTheTimelineAndTouchSettingsOfASymbol) {
  const Symbol& chest = symbol("Chest");
  EXPECT_EQ(chest.frameCount, 9);
  EXPECT_THAT(chest.labels, ElementsAre(label("shut", 1), label("ajar", 5), label("open", 9)));
  EXPECT_THAT(chest.stopFrames, ElementsAre(9));
  EXPECT_FALSE(chest.autoplay);
  EXPECT_TRUE(chest.handCursor);
  EXPECT_EQ(chest.hitArea, (Rect{0, 0, 120, 100}));

  const Symbol& lid = symbol("Lid");
  EXPECT_EQ(lid.frameCount, 1);
  EXPECT_TRUE(lid.labels.empty());
  EXPECT_FALSE(lid.handCursor);
  EXPECT_FALSE(lid.hitArea.has_value());
}

TEST_F(ChestLibrary, DrawsAtTheSvgsOwnSizeUnlessGivenOne) {
  const Symbol& chest = symbol("Chest");
  const Layer& body = chest.layers[0];
  ASSERT_EQ(body.kind, Layer::Kind::Drawing);
  EXPECT_EQ(body.svg->width(), 120);
  EXPECT_EQ(body.width, 120);
  EXPECT_EQ(body.height, 80);
  EXPECT_EQ(body.placementAt(1).y, 20);
  // This layer uses the same document as layer 0 and still measures 60 by 10, so the size belongs
  // to the layer and not to the drawing.
  const Layer& strip = chest.layers[1];
  EXPECT_EQ(strip.width, 60);
  EXPECT_EQ(strip.height, 10);
}

TEST_F(ChestLibrary, SharesOneDocumentPerSvgFile) {
  // These compare pointers: two layers naming one file must hold the very same document, not equal
  // copies.
  EXPECT_EQ(symbol("Chest").layers[0].svg, symbol("Chest").layers[1].svg);
  EXPECT_EQ(symbol("Lid").layers[0].svg, symbol("Key").layers[0].svg)
      << "lid.svg and subdir/../lid.svg are one file";
  EXPECT_NE(symbol("Lid").layers[0].svg, symbol("Chest").layers[0].svg);
}

TEST_F(ChestLibrary, ChildLayersPointAtSymbolsDeclaredAnywhereInTheFile) {
  const Layer& lid = symbol("Chest").layers[2];
  EXPECT_EQ(lid.kind, Layer::Kind::Child);
  EXPECT_EQ(lid.name, "lid");
  // The layer points at the library's own Symbol object, so a change of symbol storage must keep
  // these addresses valid.
  EXPECT_EQ(lid.symbol, library->symbol("Lid"));
}

TEST_F(ChestLibrary, ChildrenExistOnlyOnTheFramesOfTheirSpan) {
  Clip::Ptr chest = library->create("Chest");
  struct Case {
    int frame;
    bool hasKey;
    double keyX;
  };
  // The key is present on the tested frames 3 and 6, gone on 7, back on 8 at x = 50 and gone again
  // on 9. Both ends of a span belong to it.
  for (Case c : {Case{1, false, 0}, Case{2, false, 0}, Case{3, true, 0}, Case{6, true, 0},
                 Case{7, false, 0}, Case{8, true, 50}, Case{9, false, 0}}) {
    chest->gotoAndStop(c.frame);
    Clip* key = chest->child("key");
    ASSERT_EQ(key != nullptr, c.hasKey) << "frame " << c.frame;
    // keyX is compared only where a key exists; the zeros in the other rows are fillers.
    if (key) {
      EXPECT_EQ(key->x(), c.keyX) << "frame " << c.frame;
    }
  }
}

TEST_F(ChestLibrary, TwoKeyframesOpenTheLidThroughTheFramesBetween) {
  Clip::Ptr chest = library->create("Chest");
  // The pointer is kept across both frame changes below, so the clip must move the existing lid
  // and not replace it.
  Clip* lid = chest->child("lid");
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(lid->rotation(), 0);

  chest->gotoAndStop("ajar");
  // "ajar" is frame 5, halfway from 1 to 9: (5 - 1) / (9 - 1) = 0.5, and half of -90 is -45.
  // Likewise y is half of the final -40.
  EXPECT_DOUBLE_EQ(lid->rotation(), -45);
  EXPECT_DOUBLE_EQ(lid->y(), -20);
  EXPECT_EQ(lid->x(), 10) << "a keyframe keeps the fields it leaves out";

  chest->gotoAndStop("open");
  EXPECT_EQ(lid->rotation(), -90);
  EXPECT_EQ(lid->y(), -40);
}

TEST_F(ChestLibrary, EachKeyframeEasesTowardsTheNext) {
  Clip::Ptr blink = library->create("Blink");
  struct Case {
    int frame;
    double alpha;
  };
  // Held from frame 1 to 6, then eased in from 6 to 11: at frame 8, t = 0.4 gives 0.16.
  for (Case c : {Case{1, 1}, Case{5, 1}, Case{6, 0}, Case{8, 0.16}, Case{11, 1}}) {
    blink->gotoAndStop(c.frame);
    ASSERT_NE(blink->child("eye"), nullptr);
    // Squaring 0.4 in binary floating point need not give exactly 0.16, hence the tolerance.
    EXPECT_NEAR(blink->child("eye")->alpha(), c.alpha, 1e-9) << "frame " << c.frame;
  }
}

TEST_F(ChestLibrary, TextLayersBecomeTextFieldsWithTheirStyle) {
  Clip::Ptr chest = library->create("Chest");
  Clip* caption = chest->child("caption");
  ASSERT_NE(caption, nullptr);
  ASSERT_TRUE(caption->isText());
  EXPECT_EQ(caption->text(), "Oak chest");
  EXPECT_EQ(caption->y(), 100);
  // The whole style is compared, so a field not set here must still have its default value in the
  // loaded text.
  TextStyle expected;
  expected.font = "Noto Serif";
  expected.size = 12;
  expected.bold = true;
  expected.colour = 0x80ff0000;
  expected.align = TextAlign::Centre;
  expected.valign = TextVAlign::Bottom;
  expected.width = 120;
  expected.height = 20;
  EXPECT_EQ(*caption->textStyle(), expected);
}

TEST_F(ChestLibrary, CreatesNamedInstancesThatPlayOnlyWhenAutoplaySaysSo) {
  Clip::Ptr key = library->create("Key", "goldKey");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->name(), "goldKey");
  EXPECT_EQ(key->symbol(), library->symbol("Key"));
  EXPECT_TRUE(key->playing());
  EXPECT_FALSE(library->create("Chest")->playing());
  // As with symbol(), an unknown name gives null and the caller has to check for it.
  EXPECT_EQ(library->create("Chst"), nullptr);
}

}  // namespace
}  // namespace latchkey
