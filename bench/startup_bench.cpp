// Start-up in a real window, to the first frame on the screen: the app's first menu frame
// against a bare SDL2 program that opens the same window, measured alternately in one run.
// Needs a display (for instance `Xvfb :N` and DISPLAY=:N); without one it reports an error.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app_on_stage.hpp"

extern char** environ;

namespace latchkey::bench {
namespace {

// Seconds from starting the program to its word that the first frame is shown.
double secondsToFirstFrame(const std::string& program, std::vector<std::string> args) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  args.insert(args.begin(), std::to_string(fds[1]));
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  close(fds[1]);
  char done = 0;
  bool told = read(fds[0], &done, 1) == 1;
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return told ? seconds : -1;
}

void StartUpToFirstFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under Xvfb with DISPLAY set");
    return;
  }
  SavesFolder saves;
  std::vector<double> app, bare;
  for (auto _ : state) {
    double a = secondsToFirstFrame(LATCHKEY_APP_PROBE, {saves.path().string()});
    double b = secondsToFirstFrame(LATCHKEY_BARE_PROBE, {});
    if (a < 0 || b < 0) {
      state.SkipWithError("a probe did not show its first frame");
      return;
    }
    app.push_back(a);
    bare.push_back(b);
    state.SetIterationTime(a);
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  state.counters["app_ms"] = median(app) * 1000;
  state.counters["bare_sdl_ms"] = median(bare) * 1000;
  state.counters["ratio"] = median(app) / median(bare);
}
BENCHMARK(StartUpToFirstFrame)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace latchkey::bench
