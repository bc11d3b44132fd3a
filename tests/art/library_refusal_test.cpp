/*
 * Checks that a faulty library file is refused with an ArtError that tells a designer where the
 * mistake is. A table holds the faulty files, and one parameterised test writes a row's JSON as
 * broken.json beside a few helper files, loads it and searches the message for the file name, the
 * place and the detail. Two tests at the end stand apart from the table: one for a library file
 * that is absent, and one for a reuse of an instance name that must be accepted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/art/library.hpp"
#include "platform/render/svg_document.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey {
namespace {

using ::testing::HasSubstr;

// A sound drawing for the rows whose mistake lies elsewhere. If it failed to load, those rows
// would be refused for the wrong reason.
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";
// The entities a and b expand to each other without end, so the parser has to notice the loop
// instead of following it.
constexpr const char* kEntityLoop = R"(<?xml version="1.0"?>
<!DOCTYPE svg [<!ENTITY a "&b;"><!ENTITY b "&a;">]>
<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><text>&a;</text></svg>)";
// A sound table whose only key is "play". The rows that ask for "plya" therefore fail on the key
// and not on the table.
constexpr const char* kWords =
    R"({"languages": ["english", "arabic"], "texts": {"play": {"english": "Play", "arabic": "العب"}}})";

// One row of the table. A row should hold a single mistake, since the loader reports one problem
// by throwing and a second mistake could hide the intended one.
struct Refusal {
  // Names the row in the test output and in failure messages; the loader never sees it.
  const char* what;
  // The full content of broken.json. File names inside it refer to the helper files that SetUp
  // writes to the same folder.
  const char* json;
  // Positions in lists count from 0 but frames count from 1: with "stopAt": [1, 7] in a symbol of
  // three frames, the 7 is reported at stopAt[1]. For malformed JSON the place is a line and a
  // column, both from 1: in the second line of the first row, the stray comma is the 15th
  // character.
  const char* place;   // where in the file the message points
  // Often quotes the offending value or the allowed range. A span of [2, 9] in a symbol of five
  // frames must be answered with the range 1..5, so rewording a loader message means changing the
  // rows that quote it.
  const char* detail;  // what it says is wrong there
};

// GoogleTest prints a parameter with this operator; without it the output would show the struct's
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Refusal& r) {
  return out << r.what;
}

// Every problem a designer can make in a library file, each refused with its place.
const Refusal kLibraryRefusals[] = {
    {"malformed json", "{\"format\": 1,\n  \"symbols\": {,}}", "line 2, column 15", "syntax error"},
    {"not an object", "[1]", "broken.json: must be an object", "object"},
    {"no format", R"({"symbols": {}})", "broken.json: missing field", "format"},
    {"unknown format", R"({"format": 2, "symbols": {}})", "format", "format 2 is not known"},
    {"unknown top field", R"({"format": 1, "symbols": {}, "symbol": {}})",
     "broken.json:", "unknown field \"symbol\""},
    {"frames not a number", R"({"format": 1, "symbols": {"A": {"frames": "12"}}})",
     "symbols.A.frames", "whole number"},
    {"no frames at all", R"({"format": 1, "symbols": {"A": {"frames": 0}}})", "symbols.A.frames",
     "1 or more"},
    {"misspelt symbol field", R"({"format": 1, "symbols": {"A": {"frame": 3}}})",
     "symbols.A:", "unknown field \"frame\""},
    {"misspelt layer field",
     R"({"format": 1, "symbols": {"A": {"layers": [{"svg": "square.svg", "rotaton": 5}]}}})",
     "symbols.A.layers[0]:", "unknown field \"rotaton\""},
    {"text field on a drawing",
     R"({"format": 1, "symbols": {"A": {"layers": [{"svg": "square.svg", "font": "Noto Sans"}]}}})",
     "symbols.A.layers[0]:", "\"font\" for a drawing layer"},
    {"misspelt keyframe field",
     R"({"format": 1, "symbols": {"A": {"frames": 2, "layers": [{"svg": "square.svg", "keys": [{"frame": 2, "alhpa": 0}]}]}}})",
     "symbols.A.layers[0].keys[0]:", "unknown field \"alhpa\""},
    {"unknown symbol",
     R"({"format": 1, "symbols": {"Lid": {}, "A": {"layers": [{"svg": "square.svg"}, {"svg": "square.svg"}, {"child": "lid", "symbol": "Lidd"}]}}})",
     "symbols.A.layers[2]:", "unknown symbol \"Lidd\""},
    {"child without symbol", R"({"format": 1, "symbols": {"A": {"layers": [{"child": "lid"}]}}})",
     "symbols.A.layers[0]:", "needs \"symbol\""},
    {"layer of two kinds",
     R"({"format": 1, "symbols": {"A": {"layers": [{"svg": "square.svg", "text": "hi"}]}}})",
     "symbols.A.layers[0]:", "exactly one of"},
    {"layer of no kind", R"({"format": 1, "symbols": {"A": {"layers": [{"x": 3}]}}})",
     "symbols.A.layers[0]:", "exactly one of"},
    {"one instance name twice on a frame",
     R"({"format": 1, "symbols": {"B": {}, "A": {"frames": 6, "layers": [
         {"child": "door", "symbol": "B", "frames": [1, 3]},
         {"child": "door", "symbol": "B", "frames": [3, 6]}]}}})",
     "symbols.A.layers[1]:", "\"door\" is already used by layers[0] on frame 3"},
    {"missing svg", R"({"format": 1, "symbols": {"A": {"layers": [{"svg": "nothere.svg"}]}}})",
     "symbols.A.layers[0].svg:", "nothere.svg"},
    {"broken svg", R"({"format": 1, "symbols": {"A": {"layers": [{"svg": "broken.svg"}]}}})",
     "symbols.A.layers[0].svg:", "broken.svg: "},
    {"svg too large", R"({"format": 1, "symbols": {"A": {"layers": [{"svg": "huge.svg"}]}}})",
     "symbols.A.layers[0].svg:",
     "huge.svg: the drawing is 2097153 bytes, more than the 2 MiB a drawing may be"},
    {"svg with an entity loop",
     R"({"format": 1, "symbols": {"A": {"layers": [{"svg": "loop.svg"}]}}})",
     "symbols.A.layers[0].svg:", "entity reference loop"},
    {"span past the last frame",
     R"({"format": 1, "symbols": {"A": {"frames": 5, "layers": [{"svg": "square.svg", "frames": [2, 9]}]}}})",
     "symbols.A.layers[0].frames:", "outside the symbol's frames 1..5"},
    {"span backwards",
     R"({"format": 1, "symbols": {"A": {"frames": 5, "layers": [{"svg": "square.svg", "frames": [4, 2]}]}}})",
     "symbols.A.layers[0].frames:", "first frame comes after the last"},
    {"span of three numbers",
     R"({"format": 1, "symbols": {"A": {"frames": 5, "layers": [{"svg": "square.svg", "frames": [1, 2, 3]}]}}})",
     "symbols.A.layers[0].frames:", "[first, last]"},
    {"keyframe past the span",
     R"({"format": 1, "symbols": {"A": {"frames": 9, "layers": [{"svg": "square.svg", "frames": [1, 4], "keys": [{"frame": 6}]}]}}})",
     "symbols.A.layers[0].keys[0].frame:", "outside the layer's frames 1..4"},
    {"keyframes out of order",
     R"({"format": 1, "symbols": {"A": {"frames": 9, "layers": [{"svg": "square.svg", "keys": [{"frame": 6}, {"frame": 3}]}]}}})",
     "symbols.A.layers[0].keys[1].frame:", "does not come after frame 6"},
    {"keyframe on the first frame",
     R"({"format": 1, "symbols": {"A": {"frames": 9, "layers": [{"svg": "square.svg", "frames": [2, 9], "keys": [{"frame": 2}]}]}}})",
     "symbols.A.layers[0].keys[0].frame:", "does not come after frame 2"},
    {"keyframe without frame",
     R"({"format": 1, "symbols": {"A": {"frames": 9, "layers": [{"svg": "square.svg", "keys": [{"x": 6}]}]}}})",
     "symbols.A.layers[0].keys[0]:", "missing field \"frame\""},
    {"unknown ease",
     R"({"format": 1, "symbols": {"A": {"layers": [{"svg": "square.svg", "ease": "bounce"}]}}})",
     "symbols.A.layers[0].ease:", "\"bounce\""},
    {"alpha above one",
     R"({"format": 1, "symbols": {"A": {"layers": [{"svg": "square.svg", "alpha": 2}]}}})",
     "symbols.A.layers[0].alpha:", "from 0 to 1"},
    {"scale with scaleX",
     R"({"format": 1, "symbols": {"A": {"layers": [{"svg": "square.svg", "scale": 2, "scaleX": 3}]}}})",
     "symbols.A.layers[0].scale:", "scaleX"},
    {"label past the last frame",
     R"({"format": 1, "symbols": {"A": {"frames": 3, "labels": {"open": 4}}}})",
     "symbols.A.labels.open:", "outside the symbol's frames 1..3"},
    {"two labels on one frame",
     R"({"format": 1, "symbols": {"A": {"frames": 3, "labels": {"a": 2, "b": 2}}}})",
     "symbols.A.labels.b:", "already has the label \"a\""},
    {"stop past the last frame",
     R"({"format": 1, "symbols": {"A": {"frames": 3, "stopAt": [1, 7]}}})",
     "symbols.A.stopAt[1]:", "outside"},
    {"hit area of three numbers", R"({"format": 1, "symbols": {"A": {"hitArea": [0, 0, 5]}}})",
     "symbols.A.hitArea:", "[x, y, width, height]"},
    {"colour without hash",
     R"({"format": 1, "symbols": {"A": {"layers": [{"text": "hi", "colour": "ff0000"}]}}})",
     "symbols.A.layers[0].colour:", "\"ff0000\" is not a colour"},
    {"colour with bad digits",
     R"({"format": 1, "symbols": {"A": {"layers": [{"text": "hi", "colour": "#ff00zz"}]}}})",
     "symbols.A.layers[0].colour:", "is not a colour"},
    {"unknown alignment",
     R"({"format": 1, "symbols": {"A": {"layers": [{"text": "hi", "align": "center"}]}}})",
     "symbols.A.layers[0].align:", "\"center\""},
    {"symbol inside itself",
     R"({"format": 1, "symbols": {"A": {"layers": [{"child": "me", "symbol": "A"}]}}})",
     "symbols.A.layers[0]:", "contains itself (A -> A)"},
    {"symbol inside itself through another",
     R"({"format": 1, "symbols": {"A": {"layers": [{"child": "b", "symbol": "B"}]},
                                  "B": {"layers": [{"svg": "square.svg"}, {"child": "a", "symbol": "A"}]}}})",
     "symbols.B.layers[1]:", "contains itself (A -> B -> A)"},
    {"localised without translations",
     R"({"format": 1, "symbols": {"btn": {"localised": "play"}}})",
     "symbols.btn.localised:", "needs the library's \"translations\""},
    {"localised with an unknown key",
     R"({"format": 1, "translations": "words.json", "symbols": {"btn": {"localised": "plya"}}})",
     "symbols.btn.localised:", "unknown text key \"plya\""},
    {"localised with its own frames",
     R"({"format": 1, "translations": "words.json", "symbols": {"btn": {"localised": "play", "frames": 2}}})",
     "symbols.btn:", "\"frames\" for a localised symbol"},
    {"misspelt style field",
     R"({"format": 1, "translations": "words.json", "symbols": {"btn": {"localised": "play", "style": {"sise": 3}}}})",
     "symbols.btn.style:", "unknown field \"sise\""},
    {"missing translation file", R"({"format": 1, "translations": "nowords.json", "symbols": {}})",
     "translations:", "nowords.json"},
    {"translated text without translations",
     R"({"format": 1, "symbols": {"s": {"layers": [{"key": "play"}]}}})",
     "symbols.s.layers[0].key:", "needs the library's \"translations\""},
    {"translated text with an unknown key",
     R"({"format": 1, "translations": "words.json", "symbols": {"s": {"layers": [{"key": "plya"}]}}})",
     "symbols.s.layers[0].key:", "unknown text key \"plya\""},
    {"translated text marked literal",
     R"({"format": 1, "translations": "words.json", "symbols": {"s": {"layers": [{"key": "play", "literal": true}]}}})",
     "symbols.s.layers[0].literal:", "a translated text is not literal"},
    {"a text layer with both a text and a key",
     R"({"format": 1, "translations": "words.json", "symbols": {"s": {"layers": [{"key": "play", "text": "Play"}]}}})",
     "symbols.s.layers[0]:", "exactly one of"},
    {"literal that is not a flag",
     R"({"format": 1, "symbols": {"s": {"layers": [{"text": "7", "literal": "yes"}]}}})",
     "symbols.s.layers[0].literal:", ""},
};

// GoogleTest builds a new fixture for each row, so the rows get separate folders and cannot
// disturb one another.
class LibraryRefusal : public ::testing::TestWithParam<Refusal> {
 protected:
  // The helper files must be in place before the test body loads broken.json. The oversized
  // drawing is one byte over the limit: 2 MiB is 2 * 1024 * 1024 = 2097152 bytes, and its row
  // expects 2097153 in the message. A change of kLargestDrawingBytes therefore has to change that
  // row too.
  void SetUp() override {
    folder.write("square.svg", kSquare);
    // The tag is never closed, so this fails as XML before anything could be drawn.
    folder.write("broken.svg", "<svg this is not xml");
    // Valid up to its size: the padding after the drawing is never read.
    std::filesystem::resize_file(folder.write("huge.svg", kSquare), kLargestDrawingBytes + 1);
    folder.write("loop.svg", kEntityLoop);
    folder.write("words.json", kWords);
  }
  // Built before SetUp runs, which writes into it, and destroyed with the fixture after the test
  // body.
  testing::TempFolder folder;
};

// Among the rules the rows pin down: unknown fields are refused, not ignored; a layer's span
// includes both ends, so [1, 3] and [3, 6] clash on frame 3; a keyframe must come after the
// layer's first frame and after the keyframe before it, so one on frame 2 of a layer starting at 2
// is refused. A symbol that contains itself is reported at the layer that closes the loop, which
// for A -> B -> A is the layer in B.
TEST_P(LibraryRefusal, NamesTheFileAndThePlace) {
  const Refusal& r = GetParam();
  std::filesystem::path file = folder.write("broken.json", r.json);
  try {
    // An exception other than ArtError is not caught below and fails the test, so library or
    // parser errors must reach the caller as ArtError.
    Library::load(file);
    // FAIL records the failure and returns from the test, so a file that loads by mistake cannot
    // pass.
    FAIL() << "loaded although " << r.what;
  } catch (const ArtError& e) {
    EXPECT_THAT(e.what(), HasSubstr("broken.json")) << r.what;
    // Place and detail are searched for separately, so the test does not fix their order or the
    // words between them.
    EXPECT_THAT(e.what(), HasSubstr(r.place)) << r.what;
    EXPECT_THAT(e.what(), HasSubstr(r.detail)) << r.what;
  }
}

// Makes one test of each row, numbered from 0 by position. A new row needs no further code, but
// inserting one shifts the numbers of the rows after it.
INSTANTIATE_TEST_SUITE_P(EveryMistake, LibraryRefusal, ::testing::ValuesIn(kLibraryRefusals));

TEST(LibraryFile, ThatIsMissingIsRefusedByName) {
  testing::TempFolder folder;
  // Two things are checked at once: the inner catch reads the message, and the outer macro checks
  // the type of the exception.
  EXPECT_THROW(
      {
        try {
          Library::load(folder.path() / "absent.json");
        } catch (const ArtError& e) {
          EXPECT_THAT(e.what(), HasSubstr("absent.json"));
          // Without this rethrow EXPECT_THROW would see no exception and fail.
          throw;
        }
      },
      ArtError);
}

// The counterpart of the row refused for using "door" twice on frame 3: here the spans [1, 2] and
// [3, 6] have no frame in common.
TEST(LibraryFile, MayReuseAnInstanceNameOnFramesThatDoNotMeet) {
  testing::TempFolder folder;
  std::filesystem::path file = folder.write("lib.json", R"({"format": 1, "symbols": {"B": {},
      "A": {"frames": 6, "layers": [{"child": "door", "symbol": "B", "frames": [1, 2]},
                                    {"child": "door", "symbol": "B", "frames": [3, 6]}]}}})");
  auto library = Library::load(file);
  Clip::Ptr a = library->create("A");
  // Holding a shared pointer keeps the first door alive after its span ends. Its address then
  // cannot be reused for the second door, which makes the comparison of addresses below
  // meaningful.
  Clip::Ptr early = a->childPtr("door");
  ASSERT_NE(early, nullptr);
  // Frame 4 lies only in the second span.
  a->gotoAndStop(4);
  ASSERT_NE(a->child("door"), nullptr);
  EXPECT_NE(a->child("door"), early.get()) << "the later layer makes its own instance";
  // Leaving its span detaches the old door from the clip, even though the test still owns it.
  EXPECT_EQ(early->parent(), nullptr);
  // The new door takes the place of the old one and does not join it.
  EXPECT_EQ(a->children().size(), 1u);
}

}  // namespace
}  // namespace latchkey
