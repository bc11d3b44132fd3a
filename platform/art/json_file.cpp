/*
 * Loads a whole file into memory, parses it, and turns a parse failure into an ArtError whose
 * position is worked out from the parser's byte offset.
 */
#include "platform/art/json_file.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/art/library.hpp"

namespace latchkey {
namespace {

// nlohmann's message starts "[json.exception.parse_error.101] parse error at line 1, column 2: ";
// the reason after that prefix is what a designer needs.
std::string reasonOf(const nlohmann::json::parse_error& e) {
  // Falls back to the full message when the expected prefix is not found.
  std::string what = e.what();
  std::size_t column = what.find("column ");
  std::size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

nlohmann::json readJsonFile(const std::filesystem::path& file) {
  // Binary mode keeps line endings unconverted, so the parser's byte offset matches the file.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ArtError(file.string() + ": cannot be read");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The offset can lie past the end when input stops early, so it is held to the text's size.
    std::size_t byte = std::min<std::size_t>(e.byte, text.size());
    std::size_t upTo = byte == 0 ? 0 : byte - 1;  // e.byte counts from 1
    auto line = 1 + std::count(text.begin(), text.begin() + upTo, '\n');
    std::size_t lineStart = text.rfind('\n', upTo == 0 ? 0 : upTo - 1);
    std::size_t column = lineStart == std::string::npos || upTo == 0 ? upTo + 1 : upTo - lineStart;
    std::ostringstream message;
    message << file.string() << ": line " << line << ", column " << column << " (byte " << e.byte
            << "): " << reasonOf(e);
    throw ArtError(message.str());
  }
}

}  // namespace latchkey
