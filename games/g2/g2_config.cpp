#include "games/g2/g2_config.hpp"

namespace latchkey::g2 {
namespace {

// Pressing one of these in the bar opens its inspect view instead of starting a drag.
std::map<std::string, std::string> inspectItems() {
  return {
      {"i6", "iner1"},  {"i9", "iner2"},  {"i11", "iner2"}, {"i16", "iner3"},
      {"i17", "iner3"}, {"i18", "iner3"}, {"i19", "iner3"}, {"i20", "iner3"},
  };
}

}  // namespace

// The items that leave the bar for good once their lock has been opened.
std::vector<engine::SweepRule> g2SweepRules() {
  return {
      {"puzzle7", {6}},
      {"puzzle12", {9, 11}},
      {"puzzle21", {16, 17, 18, 19, 20}},
  };
}

// G2 keeps the same set of stored variables as G1, most of which it never writes.
std::vector<std::string> g2ProgressVariables() {
  return engine::fullProgressVariables();
}

std::vector<std::string> g2ItemNames() {
  return {
      "",
      "Egg",           // 1
      "Egg",           // 2
      "Egg",           // 3
      "Egg",           // 4
      "Egg",           // 5
      "Scroll",        // 6
      "Puzzle Piece",  // 7
      "Puzzle Piece",  // 8
      "Clue Piece",    // 9
      "Key",           // 10
      "Clue Piece",    // 11
      "Puzzle Piece",  // 12
      "Puzzle piece",  // 13
      "Egg",           // 14
      "Egg",           // 15
      "Clue Piece",    // 16
      "Clue Piece",    // 17
      "Clue Piece",    // 18
      "Clue Piece",    // 19
      "Clue Piece",    // 20
      "Egg",           // 21
      "Egg",           // 22
      "Puzzle Piece",  // 23
      "Puzzle Piece",  // 24
      "Puzzle Piece",  // 25
      "Button",        // 26
  };
}

engine::GameConfig g2Config() {
  engine::GameConfig config;
  config.moduleName = "G2";
  config.inventorySlots = 34;
  config.firstRoom = "main1";
  // A hotspot named "main" or "main1".."main12" leads to that room, though the timeline holds
  // only some of them.
  config.roomNames = engine::numberedNames("main", 1, 12);
  config.roomNames.push_back("main");
  config.progressVariables = g2ProgressVariables();
  config.itemNames = g2ItemNames();
  config.inspectItems = inspectItems();
  config.dropRules = g2DropRules();
  config.sweepRules = g2SweepRules();
  config.zoom61 = {"main2", "zoom16", true, "links.skip61"};
  config.zoom62 = {"main3", "zoom33", false, "links.skip62"};
  config.solution = g2Solution();
  config.backgroundLoop = "g2Loop";
  config.backgroundScore = g2Music;
  return config;
}

}  // namespace latchkey::g2
