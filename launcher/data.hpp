// The launcher's static state: the root it set up and the play seconds counted so far.
// One launcher runs at a time; a new one (the app opened again) starts counting from zero.
#pragma once

#include "platform/stage/clip.hpp"

namespace latchkey::launcher {

struct Data {
  static inline Clip* stageIns = nullptr;
  static inline int timeCount = 0;
};

}  // namespace latchkey::launcher
