// The music loops: how long each takes to make from its score (off the main thread, when a
// game opens or the launcher starts) and what it holds, and the resident memory of the real
// sound service over many games opened and closed, each adding its loop, playing it and
// freeing it. Runs on SDL's dummy audio driver, which mixes as a sound card would.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "games/g1/g1_config.hpp"
#include "games/g2/g2_config.hpp"
#include "games/g3/g3_config.hpp"
#include "launcher/menu_music.hpp"
#include "platform/sound/mixer_sound_service.hpp"
#include "resident_memory.hpp"

namespace latchkey::bench {
namespace {

Score (*const kScores[])() = {g1::g1Music, g2::g2Music, g3::g3Music, launcher::menuScore};

void MakeLoop(benchmark::State& state) {
  const Score score = kScores[state.range(0)]();
  std::size_t samples = 0;
  for (auto _ : state) {
    Pcm pcm = renderScore(score);
    samples = pcm.samples.size();
    benchmark::DoNotOptimize(pcm.samples.data());
  }
  state.counters["seconds"] = double(samples) / kSampleRate;
  state.counters["mono_MB"] = double(samples * 2) / (1 << 20);
  // As the mixer holds it: converted to the device's 16-bit stereo.
  state.counters["mixer_MB"] = double(samples * 4) / (1 << 20);
}
BENCHMARK(MakeLoop)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void OpenCloseGamesWithTheirMusic(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const int cycles = int(state.range(0));
  for (auto _ : state) {
    Scheduler scheduler;
    Scope menu(scheduler);
    MixerSoundService sounds;
    if (sounds.silent()) {
      state.SkipWithError("no audio device, even the dummy one");
      return;
    }
    sounds.settle();
    const double before = residentMegabytes();
    double afterFirst = 0;
    double loaded = 0;
    double firstHeard = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
      for (int game = 0; game < 3; ++game) {
        Scope module(scheduler);
        const Score score = kScores[game]();
        const auto opened = std::chrono::steady_clock::now();
        sounds.add(module, "room", [score] { return renderScore(score); });
        sounds.play(module, "room", 0);
        sounds.settle();
        if (cycle == 1 && game == 0) {
          firstHeard =
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opened)
                  .count();
          loaded = residentMegabytes() - before;
        }
        module.end();
      }
      if (cycle == 1) afterFirst = residentMegabytes();
    }
    state.counters["g1_ready_after_ms"] = firstHeard;
    state.counters["g1_loaded_MB"] = loaded;
    state.counters["rss_after_first_MB"] = afterFirst;
    state.counters["growth_MB"] = residentMegabytes() - afterFirst;
  }
}
BENCHMARK(OpenCloseGamesWithTheirMusic)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace latchkey::bench
