#include "games/g3/g3_config.hpp"

namespace latchkey::g3 {
namespace {

std::map<std::string, std::string> inspectItems() {
  return {
      {"i14", "iner1"}, {"i37", "iner2"}, {"i38", "iner3"}, {"i20", "iner4"}, {"i22", "iner5"},
      {"i23", "iner6"}, {"i24", "iner6"}, {"i30", "iner7"}, {"i36", "iner8"},
  };
}

// The sock and the bag are spent once their item has been taken out of them.
std::vector<engine::SweepRule> sweepRules() {
  return {
      {"puzzle46", {37}},
      {"puzzle47", {38}},
  };
}

}  // namespace

std::vector<std::string> g3ProgressVariables() {
  return engine::reducedProgressVariables();
}

std::vector<std::string> g3ItemNames() {
  return {
      "",
      "Toy",          // 1
      "Toy",          // 2
      "Toy",          // 3
      "Toy",          // 4
      "Toy",          // 5
      "Screwdriver",  // 6
      "key",          // 7
      "fan",          // 8
      "fan",          // 9
      "fan",          // 10
      "fan",          // 11
      "fan",          // 12
      "ball",         // 13
      "clue paper",   // 14
      "Button",       // 15
      "Button",       // 16
      "Button",       // 17
      "Button",       // 18
      "knife",        // 19
      "Color plate",  // 20
      "clue paper",   // 21, given by no object
      "clue paper",   // 22
      "clue paper",   // 23
      "clue paper",   // 24
      "duster",       // 25
      "candy",        // 26
      "candy",        // 27
      "candy",        // 28
      "candy",        // 29
      "book",         // 30
      "toy",          // 31
      "toy",          // 32
      "toy",          // 33
      "toy",          // 34
      "toy",          // 35
      "clue paper",   // 36
      "sock",         // 37
      "bag",          // 38
      "key",          // 39
  };
}

engine::GameConfig g3Config() {
  engine::GameConfig config;
  config.moduleName = "G3";
  config.inventorySlots = 34;
  config.firstRoom = "main1";
  // A hotspot named "main" or "main1".."main12" leads to that room, though the timeline holds
  // only some of them.
  config.roomNames = engine::numberedNames("main", 1, 12);
  config.roomNames.push_back("main");
  config.progressVariables = g3ProgressVariables();
  config.itemNames = g3ItemNames();
  config.inspectItems = inspectItems();
  config.dropRules = g3DropRules();
  config.sweepRules = sweepRules();
  config.zoom61 = {"main1", "zoom10", false, "links.skip61"};
  config.zoom62 = {"main2", "zoom16", false, "links.skip62"};
  config.solution = g3Solution();
  config.sweepOnDownButton = false;
  config.logoOpensOwnPlayPage = false;  // both maker logos open the portal's front page
  config.hudLogoOpensSiblingApp = false;
  config.helpOpensWalkthrough = true;
  config.promotionLinksClosePanel = false;  // only the panel's close button hides it
  config.endOfPlayWaits = false;
  config.backgroundLoop = "g3Loop";
  config.backgroundScore = g3Music;
  return config;
}

}  // namespace latchkey::g3
