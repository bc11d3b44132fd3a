#include "platform/sound/sound_library.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sound/synth_tools.hpp"

namespace latchkey {
namespace {

// Every component of the pad repeats a whole number of times in the loop, so the loop's
// last sample runs into its first like any other pair. Frequencies are kept as whole
// numbers of cycles per loop, and one sine table of the loop's length serves them all.
Pcm backgroundPad() {
  constexpr int kLoopSeconds = 8;
  const std::size_t n = std::size_t(kLoopSeconds) * kSampleRate;
  Signal table(n);
  for (std::size_t i = 0; i < n; ++i) table[i] = std::sin(2 * kPi * double(i) / double(n));

  struct Note {
    double hz;
    double level;
    std::size_t swellCycles;  // how often per loop the note swells and fades a little
  };
  struct Oscillator {
    std::size_t cycles;
    std::size_t phase;
    double level;
    std::size_t swellCycles;
    std::size_t swellPhase;
  };
  // Scattered starting phases keep the partials from lining up into one loud peak.
  Noise scatter(0xbad5);
  auto phase = [&] { return std::size_t((scatter.next() + 1) / 2 * double(n - 1)); };
  auto oscillators = [&](std::initializer_list<Note> notes) {
    std::vector<Oscillator> out;
    for (const Note& note : notes) {
      const auto f = std::size_t(std::lround(note.hz * kLoopSeconds));
      const std::size_t swellPhase = phase();
      // A slightly sharp twin makes the slow beating that keeps the pad alive.
      for (auto [cycles, level] : {std::pair{f, 1.0}, {f + 2, 0.6}, {2 * f, 0.15}, {3 * f, 0.05}}) {
        out.push_back({cycles, phase(), note.level * level, note.swellCycles, swellPhase});
      }
    }
    return out;
  };
  // Cmaj9 drifting to Am7 and back: the two chords share most notes, so the turn is soft.
  const std::vector<Oscillator> first = oscillators(
      {{130.81, 1.0, 1}, {196.00, 0.7, 2}, {246.94, 0.5, 3}, {293.66, 0.4, 1}, {329.63, 0.4, 2}});
  const std::vector<Oscillator> second = oscillators(
      {{110.00, 1.0, 1}, {164.81, 0.7, 3}, {196.00, 0.5, 2}, {261.63, 0.45, 1}, {329.63, 0.35, 3}});

  // Oscillator by oscillator, stepping through the table rather than dividing per sample.
  auto play = [&](const std::vector<Oscillator>& chord) {
    Signal sum(n, 0.0);
    for (const Oscillator& o : chord) {
      std::size_t at = o.phase % n;
      std::size_t swellAt = o.swellPhase % n;
      for (std::size_t i = 0; i < n; ++i) {
        sum[i] += o.level * (1.0 + 0.25 * table[swellAt]) * table[at];
        // Every rate is far below one turn of the table per sample.
        if ((at += o.cycles) >= n) at -= n;
        if ((swellAt += o.swellCycles) >= n) swellAt -= n;
      }
    }
    return sum;
  };
  const Signal firstChord = play(first);
  const Signal secondChord = play(second);

  Signal pad(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double towardFirst = 0.5 + 0.5 * table[(i + n / 4) % n];
    pad[i] = towardFirst * firstChord[i] + (1 - towardFirst) * secondChord[i];
  }
  // Any turn of a seamless loop is seamless too: start where it is quiet and calm, so the
  // first play does not begin with a jump.
  std::size_t calmest = 0;
  double calmness = 1e9;
  for (std::size_t i = 1; i < pad.size(); ++i) {
    const double c = std::abs(pad[i]) + std::abs(pad[i] - pad[i - 1]);
    if (c < calmness) {
      calmness = c;
      calmest = i;
    }
  }
  std::rotate(pad.begin(), pad.begin() + std::ptrdiff_t(calmest), pad.end());
  return toPcm(pad, 0.45);
}

// Breath of air rising past the listener: band-passed noise sweeping up, then easing back.
Pcm whoosh() {
  const int n = samplesFor(0.3);
  Noise noise(0x5eed);
  StateVariableFilter band;
  StateVariableFilter soften;
  Signal out(n);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / n;
    const double sweep = t < 0.6 ? t / 0.6 : 1.0 - (t - 0.6) / 0.4 * 0.4;
    const double cutoff = 350.0 * std::pow(2200.0 / 350.0, sweep);
    const double shaped = band.step(noise.next(), cutoff, 0.9).band;
    const double hump = std::pow(std::sin(kPi * std::pow(t, 0.7)), 2);
    out[i] = soften.step(shaped, 3500, 0.7).low * hump;
  }
  return toPcm(out, 0.5);
}

// A tick of noise for the edge, two fast-dying tones for the body of the button.
Pcm click() {
  const int n = samplesFor(0.04);
  Noise noise(0xc11c);
  StateVariableFilter edge;
  Signal out(n);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSampleRate;
    const double tick = edge.step(noise.next(), 2500, 0.7).high * std::exp(-t / 0.0015);
    const double body = 0.6 * std::sin(2 * kPi * 2200 * t) * std::exp(-t / 0.004) +
                        0.4 * std::sin(2 * kPi * 1100 * t) * std::exp(-t / 0.008);
    out[i] = 0.7 * tick + body;
  }
  fadeEdges(out, 0.0003, 0.008);
  return toPcm(out, 0.7);
}

// A rising E-major arpeggio of small bells; higher partials die sooner, as on metal.
Pcm chime() {
  const int n = samplesFor(0.5);
  struct Partial {
    double ratio;
    double level;
  };
  const std::array<Partial, 4> partials = {{{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}, {4.2, 0.08}}};
  const std::array<double, 3> notes = {1318.51, 1661.22, 1975.53};
  constexpr double kNoteGap = 0.07;
  Signal out(n, 0.0);
  for (std::size_t k = 0; k < notes.size(); ++k) {
    const int start = samplesFor(kNoteGap * double(k));
    for (int i = start; i < n; ++i) {
      const double t = double(i - start) / kSampleRate;
      const double attack = std::min(1.0, t / 0.002);
      double bell = 0;
      for (const Partial& p : partials) {
        bell +=
            p.level * std::sin(2 * kPi * notes[k] * p.ratio * t) * std::exp(-t * p.ratio / 0.14);
      }
      out[i] += attack * bell * (k + 1 == notes.size() ? 1.0 : 0.8);
    }
  }
  fadeEdges(out, 0, 0.04);
  return toPcm(out, 0.75);
}

// Friction: a band of noise that rises a little in pitch as the piece speeds up, with an
// uneven grain from slowly wandering loudness, over a dull rumble of the surface.
Pcm slide() {
  const int n = samplesFor(0.4);
  Noise noise(0x511de);
  Noise grainNoise(0x9a1);
  StateVariableFilter band;
  StateVariableFilter grain;
  StateVariableFilter rumble;
  Signal out(n);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / n;
    const double white = noise.next();
    const double scrape = band.step(white, 700 + 400 * t, 2.0).band;
    const double roughness = grain.step(grainNoise.next(), 45, 0.7).low;
    const double body = rumble.step(white, 300, 0.7).low;
    out[i] = scrape * (0.55 + 0.45 * std::tanh(8 * roughness)) + 0.35 * body;
  }
  fadeEdges(out, 0.025, 0.1);
  return toPcm(out, 0.6);
}

constexpr std::array<SoundRecipe, 5> kLibrary = {{
    {"soundBg", "calm background loop of the rooms", true, backgroundPad},
    {"arrowsnd", "moving between scenes", false, whoosh},
    {"click", "pressing a button", false, click},
    {"itemcollect", "picking up an item", false, chime},
    {"slide", "sliding a piece", false, slide},
}};

}  // namespace

std::span<const SoundRecipe> soundLibrary() {
  return kLibrary;
}

const SoundRecipe* findSound(std::string_view name) {
  auto it = std::find_if(kLibrary.begin(), kLibrary.end(),
                         [&](const SoundRecipe& r) { return r.name == name; });
  return it == kLibrary.end() ? nullptr : &*it;
}

}  // namespace latchkey
