/*
 * Rebuilds a command from its words for messages, quoting and escaping the words that would not
 * read back plainly.
 */
#include "platform/script/script_line.hpp"

namespace latchkey {

std::string ScriptLine::text() const {
  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += ' ';
    // An empty word counts as not plain, so it shows as "" instead of vanishing.
    bool plain = !w.empty() && w.find_first_of(" \t\"#\\") == std::string::npos;
    if (plain) {
      out += w;
      continue;
    }
    out += '"';
    for (char c : w) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    out += '"';
  }
  return out;
}

}  // namespace latchkey
