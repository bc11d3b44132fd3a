// Small symbols built in code, so each test shows the exact timeline it relies on.
#pragma once

#include <string>

#include "platform/stage/symbol.hpp"

namespace latchkey::testing {

// A symbol whose whole area (w by h) takes touches.
inline Symbol boxSymbol(std::string name, double w, double h, int frames = 1) {
  Symbol s;
  s.name = std::move(name);
  s.frameCount = frames;
  s.hitArea = Rect{0, 0, w, h};
  return s;
}

// A layer on frames first..last, placed at (x, y) on its first frame.
inline Layer layerAt(Layer::Kind kind, int first, int last, double x, double y) {
  Layer l;
  l.kind = kind;
  l.firstFrame = first;
  l.lastFrame = last;
  Keyframe k;
  k.frame = first;
  k.placement.x = x;
  k.placement.y = y;
  l.keys.push_back(k);
  return l;
}

inline Layer childLayer(std::string instance, const Symbol& symbol, int first, int last,
                        double x = 0, double y = 0) {
  Layer l = layerAt(Layer::Kind::Child, first, last, x, y);
  l.name = std::move(instance);
  l.symbol = &symbol;
  return l;
}

}  // namespace latchkey::testing
