/*
 * Checks the two steps that turn script text into commands: splitting a line into words, and
 * parsing a whole script into lines that remember their file and number. Splitting throws
 * ScriptFailure, which knows no place, and parsing reports the same fault as a ScriptError with
 * file and line. The last test goes the other way, from words back to text.
 */
#include "platform/script/script_parser.hpp"

#include <gtest/gtest.h>

namespace latchkey {
namespace {

using Words = std::vector<std::string>;

TEST(ScriptWords, SplitOnSpacesWithQuotesAndCommentsAsAPlayerWritesThem) {
  struct Case {
    const char* line;
    Words words;
  };
  // Quotes may open in the middle of a word and join what they hold to it, and an empty pair still
  // makes a word. A backslash escapes a quote or another backslash and stays as written before b.
  // A carriage return at the end is dropped like a space.
  const Case cases[] = {
      {"tap door", {"tap", "door"}},
      {"  wait\t 800  ", {"wait", "800"}},
      {"tap door # the front one", {"tap", "door"}},
      {"# only a note", {}},
      {"expect text caption \"A cold room\"", {"expect", "text", "caption", "A cold room"}},
      {"expect text sign \"# not a comment\"", {"expect", "text", "sign", "# not a comment"}},
      {R"(expect text sign "say \"hi\"")", {"expect", "text", "sign", "say \"hi\""}},
      {R"(expect text path "C:\\dir")", {"expect", "text", "path", "C:\\dir"}},
      {R"(expect text sign "a\b")", {"expect", "text", "sign", "a\\b"}},
      {"expect text caption \"\"", {"expect", "text", "caption", ""}},
      {"x\"y z\"w", {"xy zw"}},
      {"wait 800\r", {"wait", "800"}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitWords(c.line), c.words) << c.line;
}

TEST(ScriptWords, AnUnterminatedQuoteIsAnError) {
  EXPECT_THROW(splitWords("expect text caption \"A cold"), ScriptFailure);
  // The last quote is escaped and so belongs to the text, which leaves the word open.
  EXPECT_THROW(splitWords(R"(expect text caption "ends in \")"), ScriptFailure);
}

TEST(ScriptParsing, KeepsEachCommandsFileAndLineAndDropsBlankLines) {
  auto lines = parseScript("# walk to the door\n\ntap door\n  \nwait 100\n", "walk.txt");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].file, "walk.txt");
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].words, (Words{"tap", "door"}));
  EXPECT_EQ(lines[1].number, 5);
}

TEST(ScriptParsing, AnUnterminatedQuoteNamesItsFileAndLine) {
  try {
    parseScript("tap door\nexpect text caption \"open\n", "walk.txt");
    FAIL() << "no error";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "walk.txt:2: unterminated quote");
  }
}

TEST(ScriptParsing, ALineLongerThanTheLimitNamesItsFileAndLine) {
  // The limit is inclusive and leaves out the line break: a line of exactly this length parses,
  // and one more character is refused.
  std::string longest(kLongestScriptLine, 'x');
  EXPECT_EQ(parseScript("wait 1\n" + longest + "\n", "walk.txt").size(), 2u);
  try {
    parseScript("wait 1\n" + longest + "x\n", "walk.txt");
    FAIL() << "no error";
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.what(), "walk.txt:2: the line is longer than " +
                            std::to_string(kLongestScriptLine) + " characters");
  }
}

TEST(ScriptParsing, ALineShownInAMessageReadsBackAsTheSameWords) {
  // These lines are already in the form text() writes, with quotes only around words that need
  // them. A line with extra spaces would keep its words but not its spelling.
  for (const char* line : {"tap door", R"(expect text sign "say \"hi\" # twice")",
                           "expect text caption \"\"", R"(expect text path "C:\\dir")"}) {
    ScriptLine parsed{"walk.txt", 1, splitWords(line)};
    EXPECT_EQ(parsed.text(), line);
    EXPECT_EQ(splitWords(parsed.text()), parsed.words);
  }
}

}  // namespace
}  // namespace latchkey
