// Resident memory over a long session: the three games opened in turn from the menu, each
// showing its first room for one drawn frame, and closed with the home button.
#include <benchmark/benchmark.h>

#include "app_on_stage.hpp"
#include "platform/art/library.hpp"
#include "resident_memory.hpp"

namespace latchkey::bench {
namespace {

void OpenCloseCycles(benchmark::State& state) {
  const int cycles = int(state.range(0));
  for (auto _ : state) {
    AppOnStage app;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
    cairo_t* cr = cairo_create(image);
    // A moment in the menu first, as a player starts, for what the app does meanwhile.
    app.run("wait 2000\n");
    double afterFirst = 0, rastersAfterFirst = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
      for (int game = 1; game <= 3; ++game) {
        app.open(game);
        app.renderer.draw(app.stage.root(), cr, 1920, 1080);
        app.home();
        app.renderer.draw(app.stage.root(), cr, 1920, 1080);
      }
      // Measured once the work the last frames started is done, as after a moment in the menu:
      // the games closed loaded again and their drawings rasterised ahead.
      Library::finishPreloads();
      app.renderer.draw(app.stage.root(), cr, 1920, 1080);
      app.renderer.finishPrefetch();
      app.renderer.draw(app.stage.root(), cr, 1920, 1080);
      if (cycle == 1) {
        afterFirst = residentMegabytes();
        rastersAfterFirst = double(app.renderer.rasterBytes()) / (1 << 20);
      }
    }
    state.counters["rss_after_first_MB"] = afterFirst;
    state.counters["rss_after_last_MB"] = residentMegabytes();
    state.counters["growth_MB"] = residentMegabytes() - afterFirst;
    state.counters["rasters_after_first_MB"] = rastersAfterFirst;
    state.counters["rasters_MB"] = double(app.renderer.rasterBytes()) / (1 << 20);
    cairo_destroy(cr);
    cairo_surface_destroy(image);
  }
}
BENCHMARK(OpenCloseCycles)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace latchkey::bench
