/*
 * Cuts a script into lines and each line into words, keeping the line number for later messages.
 * The splitter knows nothing of files, so its ScriptFailure is caught by the line loop and
 * rethrown as a ScriptError with the place in front.
 */
#include "platform/script/script_parser.hpp"

namespace latchkey {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::vector<std::string> splitWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  // Tracked apart from the word's text so that "" yields an empty word instead of none.
  bool inWord = false;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == '"') {
      // A quote may open in the middle of a word: ab"c d"e becomes the one word abc de.
      quoted = inWord = true;
    } else if (c == '#') {
      break;
    } else if (isSpace(c)) {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has no specified content, so it is cleared before the next word.
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) throw ScriptFailure("unterminated quote");
  if (inWord) words.push_back(std::move(word));
  return words;
}

std::vector<ScriptLine> parseScript(std::string_view text, const std::string& file) {
  std::vector<ScriptLine> lines;
  int number = 0;
  // The test on number lets an empty text through once, giving one blank line and no commands. A
  // final newline adds no extra line: "a\nb\n" counts two.
  while (!text.empty() || number == 0) {
    std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (raw.size() > kLongestScriptLine)
      throw ScriptError(file + ":" + std::to_string(number) + ": the line is longer than " +
                        std::to_string(kLongestScriptLine) + " characters");
    try {
      std::vector<std::string> words = splitWords(raw);
      if (!words.empty()) lines.push_back({file, number, std::move(words)});
    } catch (const ScriptFailure& e) {
      throw ScriptError(file + ":" + std::to_string(number) + ": " + e.what());
    }
  }
  return lines;
}

}  // namespace latchkey
