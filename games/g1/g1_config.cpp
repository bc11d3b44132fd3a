/*
 * Assembles the settings that make the shared engine play this game. The small tables here and
 * those built by the other g1 functions are gathered by value into one GameConfig, which the
 * engine consults for the first room, the loop's name and the score. Names and item numbers recur
 * across these tables, so a change in one has to be followed through the others.
 */
#include "games/g1/g1_config.hpp"

namespace latchkey::g1 {
namespace {

// Several items may share one view: i5 to i9 all lead to "iner2".
std::map<std::string, std::string> inspectItems() {
  return {
      {"i3", "iner1"},  {"i5", "iner2"},  {"i6", "iner2"},  {"i7", "iner2"},  {"i8", "iner2"},
      {"i9", "iner2"},  {"i12", "iner3"}, {"i18", "iner4"}, {"i16", "iner5"}, {"i39", "iner6"},
      {"i26", "iner7"}, {"i28", "iner7"}, {"i30", "iner7"}, {"i31", "iner7"}, {"i32", "iner7"},
  };
}

// Pairs a progress variable with item numbers. "puzzle33" lists 26, 28, 30, 31 and 32, the five
// Shell items that inspectItems() sends to "iner7".
std::vector<engine::SweepRule> sweepRules() {
  return {
      {"puzzle4", {3}},
      {"puzzle10", {5, 6, 7, 8, 9}},
      {"puzzle38", {12}},
      {"puzzle39", {18}},
      {"puzzle17", {16}},
      {"puzzle19", {39}},
      {"puzzle33", {26, 28, 30, 31, 32}},
  };
}

}  // namespace

// GameContainer::var and setVar throw std::out_of_range for a name the game does not hold, so a
// variable used in code or tables has to be in this set.
std::vector<std::string> g1ProgressVariables() {
  return engine::fullProgressVariables();
}

// The position is the item number, so entries cannot be removed or reordered; 29 holds its place
// to keep 30 and up right. Equal names are still separate items.
std::vector<std::string> g1ItemNames() {
  return {
      "",
      "Crowbar",       // 1
      "Key",           // 2
      "Basket",        // 3
      "Bunny",         // 4
      "CluePiece",     // 5
      "CluePiece",     // 6
      "CluePiece",     // 7
      "CluePiece",     // 8
      "CluePiece",     // 9
      "Bunny",         // 10
      "Bunny",         // 11
      "Shovel Piece",  // 12
      "Shovel Piece",  // 13
      "Egg",           // 14
      "Egg",           // 15
      "Scroll",        // 16
      "Hammer",        // 17
      "Bottle",        // 18
      "Egg",           // 19
      "Button",        // 20
      "Button",        // 21
      "Button",        // 22
      "Button",        // 23
      "Bell",          // 24
      "Axe",           // 25
      "Shell",         // 26
      "Stick",         // 27
      "Shell",         // 28
      "Scissor",       // 29, given by no object
      "Shell",         // 30
      "Shell",         // 31
      "Shell",         // 32
      "Bell",          // 33
      "Bell",          // 34
      "Puzzle Piece",  // 35
      "Puzzle Piece",  // 36
      "Puzzle Piece",  // 37
      "Shovel",        // 38
      "Scroll",        // 39
  };
}

engine::GameConfig g1Config() {
  engine::GameConfig config;
  config.moduleName = "G1";
  config.inventorySlots = 34;
  // Also where play resumes when the saved scene is not resumable, and where resets() returns to.
  config.firstRoom = "main1";
  // A hotspot named "main" or "main1".."main12" leads to that room, though the timeline holds
  // only some of them.
  config.roomNames = engine::numberedNames("main", 1, 12);
  config.roomNames.push_back("main");
  // A second hotspot to the same scene in one parent needs a name of its own.
  config.hotspotAliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}};
  config.progressVariables = g1ProgressVariables();
  config.itemNames = g1ItemNames();
  config.inspectItems = inspectItems();
  config.dropRules = g1DropRules();
  config.sweepRules = sweepRules();
  // "zoom25" and "zoom39" are the close-ups whose finale clips wait for these mini-puzzles; they
  // must agree with the gates in the finales.
  config.zoom61 = {"main2", "zoom25", true, "links.skip61"};
  config.zoom62 = {"main4", "zoom39", false, "links.skip62"};
  config.solution = g1Solution();
  // addGameMusic registers the loop under this name and the sound panel plays it by the same name.
  config.backgroundLoop = "g1Loop";
  // Stores the function, not its result: the score is made only when addGameMusic calls it.
  config.backgroundScore = g1Music;
  return config;
}

}  // namespace latchkey::g1
