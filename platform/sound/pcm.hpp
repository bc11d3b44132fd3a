// Sound as the app holds it in memory: mono 16-bit samples at CD rate. Everything the
// project synthesises is made in this one format, so providers need only one loader.
#pragma once

#include <cstdint>
#include <vector>

namespace latchkey {

inline constexpr int kSampleRate = 44100;

struct Pcm {
  std::vector<std::int16_t> samples;

  double seconds() const { return double(samples.size()) / kSampleRate; }
};

}  // namespace latchkey
