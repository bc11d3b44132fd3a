/*
 * Spells out a run of numbered names with both ends included: "i", 1, 3 and "_mc" give i1_mc,
 * i2_mc, i3_mc.
 */
#include "engine/game_config.hpp"

namespace latchkey::engine {

std::vector<std::string> numberedNames(const std::string& prefix, int first, int last,
                                       const std::string& suffix) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back(prefix + std::to_string(n) + suffix);
  return names;
}

}  // namespace latchkey::engine
