// Reaching into art by dotted path when the children sit on frames other than the one shown.
#pragma once

#include <sstream>
#include <string>

#include "platform/stage/clip.hpp"

namespace latchkey::testing {

// The child of that name on any frame of the clip, which is left showing that frame.
inline Clip* childOnAnyFrame(Clip& clip, const std::string& name) {
  if (Clip* c = clip.child(name)) return c;
  for (int f = 1; f <= clip.totalFrames(); ++f) {
    clip.gotoAndStop(f);
    if (Clip* c = clip.child(name)) return c;
  }
  return nullptr;
}

// Follows the dotted path from the scene shown, through any frame of each clip on the way.
inline Clip* reach(Clip& gameMc, const std::string& path) {
  Clip* at = &gameMc;
  std::stringstream parts(path);
  for (std::string name; at && std::getline(parts, name, '.');) at = childOnAnyFrame(*at, name);
  return at;
}

}  // namespace latchkey::testing
