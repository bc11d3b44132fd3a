// A few instruments for scores, made of partials: held tones (a pad, a flute, a horn), struck
// and plucked tones whose higher partials die first (a felt piano, a music box, a harp, a
// soft bass) and a wooden tick.
#pragma once

#include "platform/sound/score.hpp"

namespace latchkey::timbres {

inline Timbre pad() {
  return {{{1, 1}, {2, 0.3}, {3, 0.12}, {4, 0.05}}, 1.2, 2.0, 7, 0.6};
}

inline Timbre flute() {
  return {{{1, 1}, {2, 0.22}, {3, 0.07}}, 0.12, 0.4, 4, 0.3};
}

inline Timbre horn() {
  return {{{1, 1}, {2, 0.6}, {3, 0.3}, {4, 0.12}}, 0.6, 1.5, 3, 0.4};
}

inline Timbre feltPiano() {
  return {
      {{1, 1, 1.8}, {2, 0.45, 1.0}, {3, 0.2, 0.55}, {4, 0.1, 0.35}, {5, 0.05, 0.25}}, 0.006, 0.7};
}

inline Timbre musicBox() {
  return {{{1, 1, 1.4}, {2, 0.18, 0.5}, {3, 0.1, 0.3}, {5.4, 0.06, 0.12}}, 0.003, 0.5};
}

inline Timbre harp() {
  return {{{1, 1, 1.0}, {2, 0.4, 0.5}, {3, 0.18, 0.3}, {4, 0.08, 0.18}}, 0.004, 0.45};
}

inline Timbre softBass() {
  return {{{1, 1, 2.5}, {2, 0.3, 1.2}, {3, 0.08, 0.6}}, 0.02, 0.4};
}

inline Timbre woodTick() {
  return {{{1, 1, 0.012}, {2.76, 0.5, 0.008}, {5.4, 0.25, 0.005}}, 0.002, 0.03};
}

}  // namespace latchkey::timbres
