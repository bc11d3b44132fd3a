// The two drop tables G1 and G2 write their rules in, turned into the engine's drop rules:
// part groups (item k of the group fills part `i` k of the target; the last one opens it)
// and single drops (one item opens the target at once). Item "iN" sets the hit flag "iN_hit".
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_config.hpp"

namespace latchkey::engine {

struct PartGroup {
  std::string scene;
  std::string target;
  std::vector<std::string> items;  // item k fills part "i" k
  std::string completionVariable;
};

struct SingleDrop {
  std::string scene;
  std::string target;
  std::string item;
  bool compacts = true;
};

std::string hitFlagOf(const std::string& item);
// One part-drop rule per item of the group, in the group's order.
std::vector<DropRule> partDrops(const PartGroup& group);
DropRule singleDrop(const SingleDrop& drop);

}  // namespace latchkey::engine
