// Where items are dropped in G3: set targets take any item of their set into the next free
// part and open with the last; single targets open with their one item. Sets are tried first.
#include "games/g3/g3_config.hpp"
#include "games/g3/g3_tables.hpp"

namespace latchkey::g3 {
namespace {

using engine::DropRule;

std::string identity(int item) {
  return "i" + std::to_string(item);
}

}  // namespace

const std::vector<SetTarget>& g3SetTargets() {
  static const std::vector<SetTarget> targets{
      {"zoom16", "zm16", {15, 16, 17, 18}, {"i15_hit", "i16_hit", "i17_hit", "i18_hit"}},
      {"zoom39",
       "zm39",
       {31, 32, 33, 34, 35},
       {"i31_hit", "i32_hit", "i33_hit", "i34_hit", "i35_hit"}},
      {"zoom31", "zm31", {26, 27, 28, 29}, {"i26_hit", "i27_hit", "i28_hit", "i29_hit"}},
      {"zoom19", "zm19", {8, 9, 10, 11, 12}, {"i8_hit", "i9_hit", "i10_hit", "i11_hit", "i12_hit"}},
      {"zoom6", "zm6", {1, 2, 3, 4, 5}, {"i1_hit", "i2_hit", "i3_hit", "i4_hit", "i5_hit"}},
  };
  return targets;
}

// The knife is lent to the two inspect views: its slot keeps it until the view's clip ends.
const std::vector<SingleTarget>& g3SingleTargets() {
  static const std::vector<SingleTarget> targets{
      {"zoom7", "zm7", 6, "i6_hit", true},     {"zoom10", "zm10", 13, "i13_hit", true},
      {"iner2", "in2", 19, "i19_hit", false},  {"iner3", "in3", 19, "i19_hit1", false},
      {"zoom40", "zm40", 39, "i39_hit", true}, {"zoom27", "zm27", 25, "i25_hit", true},
      {"zoom8", "zm8", 7, "i7_hit", true},
  };
  return targets;
}

std::vector<DropRule> g3DropRules() {
  std::vector<DropRule> rules;
  for (const SetTarget& set : g3SetTargets()) {
    DropRule rule;
    rule.shape = DropRule::Shape::Set;
    rule.scene = set.scene;
    for (int item : set.items) rule.items.push_back(identity(item));
    rule.hitFlags = set.flags;
    rule.target = set.target;
    for (std::size_t k = 1; k <= set.flags.size(); ++k)
      rule.parts.push_back("i" + std::to_string(k));
    rules.push_back(rule);
  }
  for (const SingleTarget& single : g3SingleTargets()) {
    DropRule rule;
    rule.scene = single.scene;
    rule.items = {identity(single.item)};
    rule.hitFlags = {single.flag};
    rule.target = single.target;
    rule.compacts = single.compacts;
    rules.push_back(rule);
  }
  return rules;
}

}  // namespace latchkey::g3
