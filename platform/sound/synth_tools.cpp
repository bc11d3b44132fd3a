/*
 * Numeric building blocks for synthesis: a generator and a filter that advance by one sample per
 * call, and two passes over a finished signal. Fades belong before toPcm(), which scales by the
 * loudest sample it finds.
 */
#include "platform/sound/synth_tools.hpp"

#include <algorithm>
#include <cmath>

namespace latchkey {

double Noise::next() {
  // Xorshift never turns a non-zero state into zero, and the constructor rules out a zero seed.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return double(state_) / 2147483648.0 - 1.0;
}

StateVariableFilter::Out StateVariableFilter::step(double in, double cutoffHz, double q) {
  // The upper limit keeps the tangent away from its pole at half the sample rate.
  const double g = std::tan(kPi * std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate) / kSampleRate);
  const double k = 1.0 / q;
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = in - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  // Both states carry over to the next sample, so one filter object serves one signal.
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  return {v2, v1, in - k * v1 - v2};
}

void fadeEdges(Signal& signal, double attackSeconds, double releaseSeconds) {
  const auto n = signal.size();
  const auto attack = std::min<std::size_t>(samplesFor(attackSeconds), n);
  const auto release = std::min<std::size_t>(samplesFor(releaseSeconds), n);
  for (std::size_t i = 0; i < attack; ++i) {
    signal[i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(attack));
  }
  for (std::size_t i = 0; i < release; ++i) {
    // The last sample lands exactly on zero.
    signal[n - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(release));
  }
}

Pcm toPcm(const Signal& signal, double peak) {
  double loudest = 0;
  for (double s : signal) loudest = std::max(loudest, std::abs(s));
  // Silence gets a scale of 0 instead of a division by zero. With peak 0.5 and a loudest sample of
  // 2 the scale is 8191.75, so 2 becomes 16384.
  const double scale = loudest > 0 ? std::min(peak, 0.99) * 32767.0 / loudest : 0.0;
  Pcm pcm;
  pcm.samples.reserve(signal.size());
  for (double s : signal) pcm.samples.push_back(std::int16_t(std::lround(s * scale)));
  return pcm;
}

}  // namespace latchkey
