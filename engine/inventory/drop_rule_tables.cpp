/*
 * Expands the short drop tables into full drop rules, deriving flag and part names from the items'
 * names and their order in the group.
 */
#include "engine/inventory/drop_rule_tables.hpp"

namespace latchkey::engine {

std::string hitFlagOf(const std::string& item) {
  return item + "_hit";
}

std::vector<DropRule> partDrops(const PartGroup& group) {
  std::vector<std::string> flags;
  for (const std::string& item : group.items) flags.push_back(hitFlagOf(item));
  std::vector<DropRule> rules;
  for (std::size_t k = 0; k < group.items.size(); ++k) {
    DropRule rule;
    rule.shape = DropRule::Shape::Part;
    rule.scene = group.scene;
    rule.items = {group.items[k]};
    rule.hitFlags = {flags[k]};
    rule.target = group.target;
    // Parts count from 1 and k from 0, so reordering a group's items changes which part each one
    // fills.
    rule.parts = {"i" + std::to_string(k + 1)};
    // Each rule carries the flags of the whole group, so whichever item lands last can tell that
    // the group is complete.
    rule.group = flags;
    rule.completionVariable = group.completionVariable;
    rules.push_back(rule);
  }
  return rules;
}

DropRule singleDrop(const SingleDrop& drop) {
  DropRule rule;
  rule.scene = drop.scene;
  rule.items = {drop.item};
  rule.hitFlags = {hitFlagOf(drop.item)};
  rule.target = drop.target;
  rule.compacts = drop.compacts;
  return rule;
}

}  // namespace latchkey::engine
