// Frame cost of a busy room once every raster is cached: a full-stage background, sixty
// items, twenty labels, translucent groups and two glows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/render/svg_document.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey {
namespace {

std::shared_ptr<const SvgDocument> svg(const char* name) {
  return SvgDocument::load(std::string(LATCHKEY_TEST_FIXTURES) + "/render/" + name);
}

// The symbol gets one layer holding a single default key, with the drawing at w by h. The document
// pointer is moved in, so the layer keeps the share that load() handed out.
Symbol drawingSymbol(std::shared_ptr<const SvgDocument> doc, double w, double h) {
  Layer layer;
  layer.svg = std::move(doc);
  layer.width = w;
  layer.height = h;
  layer.keys.push_back({});
  Symbol s;
  s.layers.push_back(std::move(layer));
  return s;
}

// The stage is built on the scheduler, so the scheduler must stay declared first: members are
// constructed in declaration order and destroyed in reverse.
struct BusyRoom {
  Scheduler scheduler;
  Stage stage{scheduler};
  Symbol background = drawingSymbol(svg("room.svg"), 800, 480);
  std::vector<Symbol> items = {drawingSymbol(svg("ring.svg"), 48, 48),
                               drawingSymbol(svg("red.svg"), 40, 30),
                               drawingSymbol(svg("blue.svg"), 30, 56)};

  BusyRoom() {
    Clip& root = stage.root();
    root.addChild(Clip::create(background));
    std::vector<Clip::Ptr> groups;
    // Group 0 keeps its default alpha; groups 1 to 3 get 0.55, 0.7 and 0.85, so 45 of the 60 items
    // sit under a translucent parent.
    for (int g = 0; g < 4; ++g) {
      Clip::Ptr group = Clip::createEmpty();
      if (g > 0) group->setAlpha(0.4 + 0.15 * g);
      root.addChild(group);
      groups.push_back(group);
    }
    // Items fill 12 columns by 5 rows. Drawings cycle by 3 and groups by 4, so each group holds
    // all three drawings: item 5 takes the third one (5 % 3 = 2), at (340, 30) in group 1.
    for (int i = 0; i < 60; ++i) {
      Clip::Ptr item = Clip::create(items[std::size_t(i) % items.size()]);
      item->setPosition(20 + (i % 12) * 64, 30 + (i / 12) * 80);
      if (i % 7 == 3) item->setRotation(15);
      // One glow lies inside a translucent group (5 % 4 = 1), the other in group 0 (40 % 4 = 0),
      // and they differ in their first field.
      if (i == 5 || i == 40) item->setGlow(Glow{i == 40, 0xffee88, 1, 8, 8, 2});
      groups[std::size_t(i) % groups.size()]->addChild(item);
    }
    TextStyle style;
    style.size = 14;
    style.width = 180;
    style.height = 24;
    style.colour = 0xffffffff;
    for (int i = 0; i < 20; ++i) {
      // Labels 0, 3, 6 and so on up to 18 are partly Arabic, so right-to-left text is drawn beside
      // Latin. The number keeps any two labels from having the same text.
      std::string label = "Label " + std::to_string(i) + (i % 3 ? " drawer" : " المفتاح");
      Clip::Ptr text = Clip::createText("t" + std::to_string(i), label, style);
      text->setPosition(10 + (i % 4) * 195, 400 + (i / 4) * 15);
      root.addChild(text);
    }
  }
};

void FrameCached(benchmark::State& state) {
  BusyRoom room;
  Renderer renderer;
  int w = int(state.range(0)), h = int(state.range(1));
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(target);
  // This untimed draw fills the cache; without it the first timed pass would include the
  // rasterising.
  renderer.draw(room.stage.root(), cr, w, h);
  for (auto _ : state) {
    renderer.draw(room.stage.root(), cr, w, h);
    cairo_surface_flush(target);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
  }
  cairo_destroy(cr);
  cairo_surface_destroy(target);
}
BENCHMARK(FrameCached)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// The first frame of a scene, when every drawing and text is rasterised.
void FrameCold(benchmark::State& state) {
  BusyRoom room;
  Renderer renderer;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
  cairo_t* cr = cairo_create(target);
  for (auto _ : state) {
    // Clearing on every pass keeps each iteration a first frame. The clearing itself is part of
    // the measured time.
    renderer.clearCache();
    renderer.draw(room.stage.root(), cr, 1920, 1080);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(target);
}
BENCHMARK(FrameCold)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace latchkey
