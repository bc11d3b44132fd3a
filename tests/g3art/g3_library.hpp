// G3's real art, loaded once for every test of this program that looks at it, the
// timeline's scene labels in the order G3 binds them, and the tables of docs/g3-art.md.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/art/library.hpp"

namespace latchkey::testing {

inline const std::filesystem::path kG3Library =
    std::filesystem::path(LATCHKEY_SOURCE_DIR) / "games/g3/art/library.json";

inline const Library& g3Library() {
  static const std::unique_ptr<const Library> library = Library::load(kG3Library);
  return *library;
}

inline std::vector<std::string> g3Labels() {
  std::vector<std::string> labels = {"add", "start", "inst", "game"};
  for (int n = 1; n <= 5; ++n) labels.push_back("main" + std::to_string(n));
  for (int n = 1; n <= 48; ++n) labels.push_back("zoom" + std::to_string(n));
  labels.push_back("zoom61");
  labels.push_back("zoom62");
  for (int n = 1; n <= 16; ++n) labels.push_back("iner" + std::to_string(n));
  labels.push_back("cong");
  return labels;
}

using PathTable = std::map<std::string, std::vector<std::string>>;

// A table of docs/g3-art.md whose rows start with a quoted scene label: label -> `names`.
inline PathTable g3DocTable(const std::string& heading) {
  std::ifstream in(std::filesystem::path(LATCHKEY_SOURCE_DIR) / "docs/g3-art.md");
  PathTable table;
  std::string line;
  bool inside = false;
  const std::regex row(R"re(^\| "([a-z0-9A-Z]+)" \|(.*)\|$)re");
  const std::regex name("`([^`]+)`");
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) inside = line == "## " + heading;
    std::smatch m;
    if (!inside || !std::regex_match(line, m, row)) continue;
    const std::string rest = m[2];
    auto& paths = table[m[1]];
    for (std::sregex_iterator it(rest.begin(), rest.end(), name), end; it != end; ++it)
      paths.push_back((*it)[1]);
  }
  return table;
}

}  // namespace latchkey::testing
