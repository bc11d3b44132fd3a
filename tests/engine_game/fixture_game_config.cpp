// The fixture's tables: a few progress variables, eight items, one inspect item, drop rules
// of every shape, one sweep rule and the settings of its one mini-puzzle.
#include "tests/engine_game/fixture_game.hpp"

namespace latchkey::testing {

using engine::DropRule;

namespace {

DropRule dropOf(DropRule::Shape shape, const char* scene, std::vector<std::string> items,
                const char* target) {
  DropRule rule;
  rule.shape = shape;
  rule.scene = scene;
  rule.items = std::move(items);
  for (const std::string& item : rule.items) rule.hitFlags.push_back(item + "_hit");
  rule.target = target;
  return rule;
}

// Either half of the picture in the frame of "zoom4"; both together complete it.
DropRule partDrop(const std::string& item, const char* part) {
  DropRule rule = dropOf(DropRule::Shape::Part, "zoom4", {item}, "zm4_mc");
  rule.parts = {part};
  rule.group = {"i4_hit", "i5_hit"};
  rule.completionVariable = "puzzle6";
  return rule;
}

// The gear and both gems, in whichever order, fill the chest's sockets from the left.
DropRule chestDrop() {
  DropRule rule = dropOf(DropRule::Shape::Set, "zoom5", {"i3", "i6", "i7"}, "zm5_mc");
  rule.parts = {"i1", "i2", "i3"};
  return rule;
}

}  // namespace

engine::GameConfig FixtureGame::fixtureConfig() {
  engine::GameConfig config;
  config.moduleName = "EG";
  config.inventorySlots = 34;
  config.firstRoom = "main1";
  config.roomNames = {"main1", "main2"};
  config.progressVariables = engine::numberedNames("puzzle", 1, 9);
  for (const char* name : {"puzzle61", "puzzle62", "puzzlein1"})
    config.progressVariables.push_back(name);
  for (const std::string& flag : engine::numberedNames("i", 2, 8, "_hit"))
    config.progressVariables.push_back(flag);

  config.itemNames = {"",           "Clue Card", "Key",      "Gear", "Left Half",
                      "Right Half", "Red Gem",   "Blue Gem", "Pin"};
  config.inspectItems = {{"i1", "iner1"}};

  config.dropRules = {
      partDrop("i4", "i1"),
      partDrop("i5", "i2"),
      chestDrop(),
      dropOf(DropRule::Shape::Single, "zoom3", {"i2"}, "zm3_mc"),
      dropOf(DropRule::Shape::Single, "iner1", {"i8"}, "in1_mc"),
  };
  // The clue card is spent once the lock it explains has opened.
  config.sweepRules = {{"puzzle2", {1}}};

  config.zoom61 = {"main2", "zoom5", true, "links.skip61"};
  config.zoom62 = {"main2", "zoom5", true, "links.skip62"};
  config.solution = fixtureSolution();
  return config;
}

}  // namespace latchkey::testing
