/*
 * Builds the lists of progress variable names that a game's config declares. Both public sets go
 * through one builder and share the same family order; they differ in a flag for two puzzle names
 * and in which further hit flags are passed in.
 */
#include "engine/core/game_config.hpp"

#include <algorithm>
#include <iterator>

namespace latchkey::engine {
namespace {

void append(std::vector<std::string>& to, const std::vector<std::string>& names) {
  to.insert(to.end(), names.begin(), names.end());
}

// The families in their stored order; the full set also has "puzzle211" and "puzzlein11".
std::vector<std::string> progressVariables(bool full,
                                           const std::vector<std::string>& furtherHitFlags) {
  // The full set adds up as 71 + 2 + 1 + 11 + 48 + 25 + 10 = 168 names, the reduced one as 71 + 2
  // + 10 + 48 + 17 + 10 = 158.
  std::vector<std::string> names = numberedNames("puzzle", 1, 71);
  append(names, {"puzzle131", "puzzle201"});
  if (full) names.push_back("puzzle211");
  append(names, numberedNames("puzzlein", 1, full ? 11 : 10));
  append(names, numberedNames("i", 1, 48, "_hit"));
  append(names, furtherHitFlags);
  append(names, numberedNames("door", 1, 10));
  return names;
}

const std::vector<std::string> kFurtherHitFlags{
    "i1_hit1",  "i3_hit1",  "i4_hit1",  "i5_hit1",  "i5_hit2",  "i7_hit1",  "i9_hit1",
    "i10_hit1", "i12_hit1", "i13_hit1", "i15_hit2", "i15_hit3", "i15_hit4", "i16_hit1",
    "i18_hit1", "i19_hit1", "i19_hit2", "i20_hit1", "i21_hit1", "i22_hit1", "i23_hit1",
    "i25_hit1", "i26_hit1", "i29_hit1", "i30_hit1"};

// Matched by exact text against the list above, so an entry spelt differently would stay in the
// reduced set.
const std::vector<std::string> kFlagsOnlyInFullSet{"i16_hit1", "i18_hit1", "i20_hit1", "i21_hit1",
                                                   "i23_hit1", "i25_hit1", "i26_hit1", "i30_hit1"};

}  // namespace

// Both ends are included: "door", 1, 10 gives "door1" to "door10". A first above last gives an
// empty list.
std::vector<std::string> numberedNames(const std::string& prefix, int first, int last,
                                       const std::string& suffix) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back(prefix + std::to_string(n) + suffix);
  return names;
}

std::vector<std::string> fullProgressVariables() {
  return progressVariables(true, kFurtherHitFlags);
}

std::vector<std::string> reducedProgressVariables() {
  std::vector<std::string> flags;
  // Keeps 17 of the 25 flags, in their listed order.
  std::copy_if(kFurtherHitFlags.begin(), kFurtherHitFlags.end(), std::back_inserter(flags),
               [](const std::string& flag) {
                 return std::find(kFlagsOnlyInFullSet.begin(), kFlagsOnlyInFullSet.end(), flag) ==
                        kFlagsOnlyInFullSet.end();
               });
  return progressVariables(false, flags);
}

}  // namespace latchkey::engine
