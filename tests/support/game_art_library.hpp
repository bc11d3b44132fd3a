// What every game's art tests read beside the art itself: the game's library, loaded once per
// test program, the scene labels every game's timeline carries in order, and the tables of
// docs/<game>-art.md whose rows start with a quoted scene label.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/art/library.hpp"
#include "tests/support/game_on_real_art.hpp"

namespace latchkey::testing {

inline std::filesystem::path gameArtLibraryFile(const std::string& folder) {
  return gameFolder(folder) / "art" / "library.json";
}

inline std::vector<std::string> gameSceneLabels() {
  std::vector<std::string> labels = {"add", "start", "inst", "game"};
  for (int n = 1; n <= 5; ++n) labels.push_back("main" + std::to_string(n));
  for (int n = 1; n <= 48; ++n) labels.push_back("zoom" + std::to_string(n));
  labels.push_back("zoom61");
  labels.push_back("zoom62");
  for (int n = 1; n <= 16; ++n) labels.push_back("iner" + std::to_string(n));
  labels.push_back("cong");
  return labels;
}

// Scene label -> the `names` of its row, for the table under "## <heading>".
using SceneTable = std::map<std::string, std::vector<std::string>>;

inline SceneTable gameArtDocTable(const std::string& folder, const std::string& heading) {
  std::ifstream in(std::filesystem::path(LATCHKEY_SOURCE_DIR) / "docs" / (folder + "-art.md"));
  SceneTable table;
  std::string line;
  bool inside = false;
  const std::regex row(R"re(^\| "([a-z0-9A-Z]+)" \|(.*)\|$)re");
  const std::regex name("`([^`]+)`");
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) inside = line == "## " + heading;
    std::smatch m;
    if (!inside || !std::regex_match(line, m, row)) continue;
    const std::string rest = m[2];
    auto& names = table[m[1]];
    for (std::sregex_iterator it(rest.begin(), rest.end(), name), end; it != end; ++it)
      names.push_back((*it)[1]);
  }
  return table;
}

}  // namespace latchkey::testing
