// Rendering a score into one loop. Everything is added into a ring the loop's length, so a
// note or a swell that runs past the end comes round into the start: the loop's last sample
// leads into its first like any other pair.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/sound/score.hpp"
#include "platform/sound/synth_tools.hpp"

namespace latchkey {
namespace {

using Ring = std::vector<float>;

double hzOf(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// A part's rise from silence and fall back to it, as raised-cosine curves, worked out once
// for all its notes.
struct Edges {
  explicit Edges(const Timbre& timbre) {
    rise.resize(std::max<std::size_t>(1, std::size_t(samplesFor(timbre.attack))));
    fall.resize(std::max<std::size_t>(1, std::size_t(samplesFor(timbre.release))));
    for (std::size_t i = 0; i < rise.size(); ++i)
      rise[i] = float(0.5 - 0.5 * std::cos(kPi * double(i) / double(rise.size())));
    for (std::size_t i = 0; i < fall.size(); ++i)
      fall[i] = float(0.5 + 0.5 * std::cos(kPi * double(i) / double(fall.size())));
  }
  std::vector<float> rise;
  std::vector<float> fall;
};

// Rise, hold, and the fall after the note's end; a note cut short by the loop's length
// falls over what is left.
std::vector<float> envelope(const Edges& edges, std::size_t held, std::size_t total) {
  std::vector<float> env(total, 1.0f);
  for (std::size_t i = 0; i < std::min(total, edges.rise.size()); ++i) env[i] = edges.rise[i];
  const std::size_t falling = total - held;
  for (std::size_t i = 0; i < falling; ++i) {
    const std::size_t at = falling == edges.fall.size() ? i : i * edges.fall.size() / falling;
    env[held + i] *= edges.fall[at];
  }
  return env;
}

void addNote(Ring& ring, const Note& note, const ScorePart& part, const Edges& edges,
             double samplesPerBeat) {
  const std::size_t n = ring.size();
  const std::size_t start = std::size_t(std::lround(note.beat * samplesPerBeat)) % n;
  const std::size_t held =
      std::clamp<std::size_t>(std::size_t(std::lround(note.beats * samplesPerBeat)), 1, n);
  // A note never comes round onto itself.
  const std::size_t total = std::min(n, held + edges.fall.size());
  const std::vector<float> env = envelope(edges, std::min(held, total - 1), total);
  const double hz = hzOf(note.midi);
  const double loudness = part.level * note.velocity;

  // Each partial (and its twin) is a sine made by turning a unit vector a fixed angle per
  // sample: far cheaper than sin() per sample, and exact enough once its length is set back
  // to 1 now and then. All of a note's partials are summed before the sum joins the ring.
  struct Oscillator {
    double re, im, turnRe, turnIm, gain, fall, inaudible;
  };
  std::vector<Oscillator> oscillators;
  auto addOscillator = [&](double partialHz, double level, double decay) {
    // Partials above what the sample rate carries would fold back as stray tones.
    if (partialHz >= 0.45 * kSampleRate) return;
    const double angle = 2 * kPi * partialHz / kSampleRate;
    const double gain = loudness * level;
    const double fall = decay > 0 ? std::exp(-std::log(3.0) / (decay * kSampleRate)) : 1.0;
    // A struck partial that has died away below hearing is not worth following.
    oscillators.push_back({1, 0, std::cos(angle), std::sin(angle), gain, fall, gain * 1e-4});
  };
  for (const Partial& p : part.timbre.partials) {
    addOscillator(hz * p.ratio, p.level, p.decay);
    if (part.timbre.twinLevel > 0)
      addOscillator(hz * p.ratio * std::pow(2.0, part.timbre.twinCents / 1200.0),
                    p.level * part.timbre.twinLevel, p.decay);
  }
  constexpr std::size_t kBlock = 1024;
  std::size_t at = start;
  for (std::size_t i = 0; i < total && !oscillators.empty();) {
    for (const std::size_t end = std::min(total, i + kBlock); i < end; ++i) {
      double sum = 0;
      for (Oscillator& o : oscillators) {
        sum += o.gain * o.im;
        const double re = o.re * o.turnRe - o.im * o.turnIm;
        o.im = o.re * o.turnIm + o.im * o.turnRe;
        o.re = re;
        o.gain *= o.fall;
      }
      ring[at] += float(env[i] * sum);
      if (++at == n) at = 0;
    }
    for (Oscillator& o : oscillators) {
      const double length = std::sqrt(o.re * o.re + o.im * o.im);
      o.re /= length;
      o.im /= length;
    }
    std::erase_if(oscillators, [](const Oscillator& o) { return o.gain < o.inaudible; });
  }
}

// The state-variable filter of synth_tools with its cutoff fixed, so its coefficients are
// worked out once rather than every sample.
class FixedFilter {
 public:
  FixedFilter(double cutoffHz, double q) {
    const double g = std::tan(kPi * std::min(cutoffHz, 0.45 * kSampleRate) / kSampleRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  // Low-pass and high-pass of one step.
  std::pair<double, double> step(double in) {
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {v2, in - k_ * v1 - v2};
  }

 private:
  double k_, a1_, a2_, a3_;
  double ic1_ = 0;
  double ic2_ = 0;
};

void addNoise(Ring& ring, const NoiseLayer& layer) {
  const std::size_t n = ring.size();
  const std::size_t fade = std::min(n / 4, std::size_t(samplesFor(2.0)));
  Noise noise(layer.seed);
  FixedFilter lowCut(layer.lowHz, 0.707);
  FixedFilter highCut(layer.highHz, 0.707);
  std::vector<float> raw(n + fade);
  double energy = 0;
  for (float& s : raw) {
    const double band = highCut.step(lowCut.step(noise.next()).second).first;
    s = float(band);
    energy += band * band;
  }
  // Fold the stretch past the end over the start, so sample n-1 leads into sample 0 as the
  // filtered noise itself ran on. Equal-power weights keep the loudness through the fold.
  for (std::size_t i = 0; i < fade; ++i) {
    const double w = kPi / 2 * double(i) / double(fade);
    raw[i] = float(raw[i] * std::sin(w) + raw[n + i] * std::cos(w));
  }
  const double rms = std::sqrt(energy / double(raw.size()));
  if (rms <= 0) return;
  // The swell moves over seconds: worked out every few milliseconds and eased between.
  constexpr std::size_t kStride = 64;
  auto swellAt = [&](std::size_t i) {
    const double wave = 0.5 - 0.5 * std::cos(2 * kPi * layer.swells * double(i) / double(n));
    return layer.level / rms * (1 - layer.depth + layer.depth * std::pow(wave, layer.sharpness));
  };
  double from = swellAt(0);
  for (std::size_t b = 0; b < n; b += kStride) {
    const double to = swellAt(b + kStride);
    const std::size_t end = std::min(n, b + kStride);
    for (std::size_t i = b; i < end; ++i)
      ring[i] += float((from + (to - from) * double(i - b) / kStride) * raw[i]);
    from = to;
  }
}

}  // namespace

Pcm renderScore(const Score& score) {
  checkScore(score);
  Ring ring(std::size_t(std::lround(score.seconds() * kSampleRate)), 0.0f);
  const double samplesPerBeat = 60.0 / score.beatsPerMinute * kSampleRate;
  for (const ScorePart& part : score.parts) {
    const Edges edges(part.timbre);
    for (const Note& note : part.notes) addNote(ring, note, part, edges, samplesPerBeat);
  }
  for (const NoiseLayer& layer : score.noise) addNoise(ring, layer);

  float loudest = 0;
  for (float s : ring) loudest = std::max(loudest, std::abs(s));
  const double scale = loudest > 0 ? score.peak * 32767.0 / loudest : 0.0;
  Pcm pcm;
  pcm.samples.reserve(ring.size());
  for (float s : ring) pcm.samples.push_back(std::int16_t(std::lround(s * scale)));
  return pcm;
}

}  // namespace latchkey
