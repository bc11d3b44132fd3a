// Every scene label, instance path and clip label G1's code reaches in its art, so that the
// art can be checked against the code. The names come from the tables the code itself reads.
#pragma once

#include <string>
#include <vector>

namespace latchkey::g1 {

struct ArtName {
  std::string scene;  // the scene label of gameMc
  std::string path;   // a dotted instance path from gameMc on that scene ("" for the scene)
  std::string label;  // a frame label the clip at `path` must carry ("" for none)
  friend bool operator==(const ArtName&, const ArtName&) = default;
};

const std::vector<ArtName>& g1ArtNames();

}  // namespace latchkey::g1
