// Reads walkthrough scripts: one command a line, words split on spaces, "double quotes"
// group words (\" and \\ inside them stand for " and \), and # outside quotes starts a
// comment. Blank and comment-only lines are dropped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/script_line.hpp"

namespace latchkey {

// Throws ScriptFailure on an unterminated quote.
std::vector<std::string> splitWords(std::string_view line);

// No command needs a line longer than this; a longer one is not a script.
inline constexpr std::size_t kLongestScriptLine = 4096;

// Throws ScriptError naming the file and line of the first line that cannot be split or is
// longer than kLongestScriptLine.
std::vector<ScriptLine> parseScript(std::string_view text, const std::string& file);

}  // namespace latchkey
