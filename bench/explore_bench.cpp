// The explorer's pace: random events per second on each game alone and through the
// launcher, checked after every event as a run checks them, without drawing and with a frame
// drawn after every event.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/explore_events.hpp"
#include "app/explore_session.hpp"
#include "app/game_registry.hpp"

namespace latchkey {
namespace {

namespace fs = std::filesystem;

// Each shipped game alone by its index in the list, then the launcher with them all.
std::string gameOfRun(std::int64_t run) {
  const GameRegistry& games = shippedGames();
  return run < std::int64_t(games.size()) ? games[std::size_t(run)].id : "";
}

void everyGameAndTheLauncher(benchmark::internal::Benchmark* b) {
  for (std::size_t run = 0; run <= shippedGames().size(); ++run)
    for (std::int64_t drawing : {0, 1}) b->Args({std::int64_t(run), drawing});
}

void BM_ExploreEvents(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "latchkey-explore-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  AppOptions options;
  options.headless = true;
  options.game = gameOfRun(state.range(0));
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
    ->Apply(everyGameAndTheLauncher)
    ->Unit(benchmark::kMicrosecond)
    // The same events every time: how far a run gets decides what its events cost.
    ->Iterations(4000);

}  // namespace
}  // namespace latchkey
