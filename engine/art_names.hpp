// One name a game's code reaches in its art: a scene label of `gameMc`, an instance path
// on that scene and a frame label the clip there must carry. Each game lists every such
// name from the tables its code reads, so that a test can hold the art against the code.
#pragma once

#include <string>

namespace latchkey::engine {

struct ArtName {
  std::string scene;  // the scene label of gameMc
  std::string path;   // a dotted instance path from gameMc on that scene ("" for the scene)
  std::string label;  // a frame label the clip at `path` must carry ("" for none)
  friend bool operator==(const ArtName&, const ArtName&) = default;
};

}  // namespace latchkey::engine
