// What makes one game differ from another, handed to the engine as tables and settings:
// its progress variables, items, inspect items, drop rules, sweep rules, bar size, room
// names and hotspot aliases, the settings of the mini-puzzle frame and the small differences
// of behaviour between the games.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/finisher/solution.hpp"
#include "platform/sound/score.hpp"

namespace latchkey::engine {

// One drop rule: dragging an item from the bar onto a target clip in one scene.
struct DropRule {
  enum class Shape {
    Single,  // the target plays its opening from frame 2
    Part,    // a part of the target shows; the last part of its group opens it
    Set,     // any item of a set fills the next free part; the last part opens it
  };
  Shape shape = Shape::Single;
  std::string scene;               // the scene label the rule applies in
  std::vector<std::string> items;  // identities ("i4"); one for single and part drops
  // Single and part drops: one hit flag. Set drops: the set's flags in the order they fill.
  std::vector<std::string> hitFlags;
  std::string target;  // the target clip, a dotted path from gameMc
  // Part drops: the one part this rule shows. Set drops: the part of each flag, in order.
  std::vector<std::string> parts;
  std::vector<std::string> group;  // part drops: every hit flag of the target's group
  std::string completionVariable;  // part drops: set to 1 when the group is complete
  bool compacts = true;            // single drops: whether the bar closes up afterwards
};

// A progress variable and the item frames the sweep removes once it is 1 or more.
struct SweepRule {
  std::string variable;
  std::vector<int> frames;
};

struct MiniPuzzleSettings {
  std::string room;      // where "downbtn" returns to
  std::string followUp;  // the scene shown once the puzzle is solved
  bool stopClipWhenSolved = true;
  std::string skipLinkSetting;  // settings key of the page a confirmed skip opens
};

struct GameConfig {
  std::string moduleName;                           // "G1"
  std::vector<std::string> progressVariables;       // the fixed set, loaded and reset together
  std::vector<std::string> itemNames;               // by item frame; entry 0 is ""
  std::map<std::string, std::string> inspectItems;  // item identity -> inspect-view label
  std::vector<DropRule> dropRules;                  // tried in this order
  std::vector<SweepRule> sweepRules;                // applied in this order

  // The inventory bar's size, 1 to GameContainer::kSlotCount slots.
  int inventorySlots = 0;
  // Where a new game starts and a save naming no scene of the game resumes.
  std::string firstRoom;
  // Hotspot names that lead to the room of that name (whether or not the timeline has it),
  // and aliases: names that let one scene hold a second hotspot to the same scene.
  std::vector<std::string> roomNames;
  std::map<std::string, std::string> hotspotAliases;  // hotspot name -> scene label

  MiniPuzzleSettings zoom61;
  MiniPuzzleSettings zoom62;
  // The steps that finish the game from any state play can reach.
  Solution solution;
  // The music of the rooms: the sound it plays under and, for a game that brings its own,
  // the score it is made from. Without a score the sound library's sound of that name plays.
  std::string backgroundLoop = "soundBg";
  Score (*backgroundScore)() = nullptr;

  // The small ways the games differ in behaviour; a game sets only those it does otherwise.
  bool sweepOnDownButton = true;         // "downbtn" also runs the sweep
  bool logoOpensOwnPlayPage = true;      // the intro's maker logo: own play page, else portal
  bool hudLogoOpensSiblingApp = true;    // the HUD's maker logo: sibling app, else portal
  bool helpOpensWalkthrough = false;     // the help button: walkthrough page, else help blog
  bool promotionLinksClosePanel = true;  // a completion-panel link also hides the panel
  bool endOfPlayWaits = true;            // end of play: lock input and wait 1000 ms first
};

// "prefix1".."prefixN": the progress variable families are written as ranges.
std::vector<std::string> numberedNames(const std::string& prefix, int first, int last,
                                       const std::string& suffix = {});

// The two fixed sets of progress variables a container can declare: the full set of 168
// names, and the reduced set of 158 that leaves out "puzzle211", "puzzlein11" and eight of
// the further hit flags. A game declares its whole set whether or not it writes every name.
std::vector<std::string> fullProgressVariables();
std::vector<std::string> reducedProgressVariables();

}  // namespace latchkey::engine
