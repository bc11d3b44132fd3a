// The explorer's pace: random events per second on each game alone and through the
// launcher, checked after every event as a run checks them, without drawing and with a frame
// drawn after every event.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/explore_events.hpp"
#include "app/explore_session.hpp"

namespace latchkey {
namespace {

namespace fs = std::filesystem;

const char* const kRuns[] = {"G1", "G2", "G3", ""};

void BM_ExploreEvents(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "latchkey-explore-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  AppOptions options;
  options.headless = true;
  options.game = kRuns[state.range(0)];
  options.dataDir = (fs::path(pattern) / "saves").string();
  bool drawing = state.range(1) != 0;
  {
    ExploreSession session(options);
    ExploreEvents events(1);
    for (auto _ : state) {
      std::string line = events.next(session);
      if (std::optional<ExploreFault> fault = session.step(line)) {
        state.SkipWithError(fault->message.c_str());
        break;
      }
      if (drawing) session.draw();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(options.game.empty() ? "launcher" : options.game) +
                   (drawing ? ", drawing every event" : ", no drawing"));
  }
  fs::remove_all(pattern);
}
BENCHMARK(BM_ExploreEvents)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    // The same events every time: how far a run gets decides what its events cost.
    ->Iterations(4000);

}  // namespace
}  // namespace latchkey
