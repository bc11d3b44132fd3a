// The few signal blocks the project's sounds are built from: repeatable noise, a
// state-variable filter whose cutoff may move every sample, edge fades, and the final
// conversion to 16-bit samples at a chosen peak so that nothing clips.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sound/pcm.hpp"

namespace latchkey {

using Signal = std::vector<double>;

inline constexpr double kPi = 3.14159265358979323846;

inline int samplesFor(double seconds) {
  return int(seconds * kSampleRate + 0.5);
}

// White noise in -1..1, the same sequence for the same seed on every platform.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double next();

 private:
  std::uint32_t state_;
};

// Two-pole state-variable filter; all three responses come out of every step.
class StateVariableFilter {
 public:
  struct Out {
    double low;
    double band;
    double high;
  };
  Out step(double in, double cutoffHz, double q);

 private:
  double ic1_ = 0;
  double ic2_ = 0;
};

// Raised-cosine fades over the first and last stretch, so a sound starts and stops at rest.
void fadeEdges(Signal& signal, double attackSeconds, double releaseSeconds);

// Scales the loudest sample to `peak` (a share of full scale, below 1) and rounds.
Pcm toPcm(const Signal& signal, double peak);

}  // namespace latchkey
