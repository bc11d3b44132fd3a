// Frames of the games' real rooms, opened from the real menu: a room's first visit, a warm
// frame once its rasters are made, and the way from a game's menu button to its first room.
// Arguments: game, room (1 to 4), width, height.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app_on_stage.hpp"
#include "platform/render/svg_document.hpp"

namespace latchkey::bench {
namespace {

class Frame {
 public:
  Frame(int width, int height)
      : width_(width),
        height_(height),
        image_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}
  ~Frame() { cairo_surface_destroy(image_); }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  // The whole stage drawn afresh over black, as the window drew every frame before.
  void drawAll(Renderer& renderer, const Clip& root) {
    cairo_t* cr = cairo_create(image_);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    renderer.draw(root, cr, width_, height_);
    cairo_destroy(cr);
    cairo_surface_flush(image_);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(image_));
  }

 private:
  int width_, height_;
  cairo_surface_t* image_;
};

std::string roomOf(const benchmark::State& state) {
  return "main" + std::to_string(state.range(1));
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every frame of the room redrawn whole with every raster cached.
void RoomFullRedraw(benchmark::State& state) {
  AppOnStage app;
  engine::GameContainer& game = app.open(int(state.range(0)));
  game.goToScene(roomOf(state));
  Frame frame(int(state.range(2)), int(state.range(3)));
  frame.drawAll(app.renderer, app.stage.root());
  for (auto _ : state) frame.drawAll(app.renderer, app.stage.root());
}

// A frame of play in the room as the window draws it: the stage's frame advances (the ad,
// the room's own animations), and whatever changed on the screen is drawn again into the
// window's lasting image.
void RoomWarmFrame(benchmark::State& state) {
  AppOnStage app;
  engine::GameContainer& game = app.open(int(state.range(0)));
  game.goToScene(roomOf(state));
  cairo_surface_t* image =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(state.range(2)), int(state.range(3)));
  app.renderer.redraw(app.stage.root(), image);
  for (auto _ : state) {
    app.stage.tick();
    benchmark::DoNotOptimize(app.renderer.redraw(app.stage.root(), image));
  }
  cairo_surface_destroy(image);
}

// The frame drawn after a second of play in the room, when the play timer shows a new
// time and whatever the room animates has moved on: what a frame that changes costs.
void RoomFrameAfterASecond(benchmark::State& state) {
  AppOnStage app;
  engine::GameContainer& game = app.open(int(state.range(0)));
  game.goToScene(roomOf(state));
  cairo_surface_t* image =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(state.range(2)), int(state.range(3)));
  app.renderer.redraw(app.stage.root(), image);
  app.renderer.finishPrefetch();
  for (auto _ : state) {
    state.PauseTiming();
    app.run("wait 1000\n");
    state.ResumeTiming();
    benchmark::DoNotOptimize(app.renderer.redraw(app.stage.root(), image));
  }
  cairo_surface_destroy(image);
}

// The first frame of a room's first visit, what the player saw before it (the game's
// opening screen, the rooms before it) shown already and the game's drawings rasterised
// ahead of need meanwhile, as a player walks from room to room.
void RoomFirstVisit(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<AppOnStage>();
    engine::GameContainer& game = app->open(int(state.range(0)));
    Frame frame(int(state.range(2)), int(state.range(3)));
    frame.drawAll(app->renderer, app->stage.root());
    for (int room = 1; room < state.range(1); ++room) {
      game.goToScene("main" + std::to_string(room));
      frame.drawAll(app->renderer, app->stage.root());
    }
    app->renderer.finishPrefetch();
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    game.goToScene(roomOf(state));
    frame.drawAll(app->renderer, app->stage.root());
    state.SetIterationTime(secondsSince(start));
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}

// The first visit of each scene the first room leads to (its close-ups, the next room), one
// after another from the room, the room's drawings ahead made meanwhile each time: the
// time is the slowest of them, the median a counter.
void FirstRoomsScenesFirstVisit(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<AppOnStage>();
    engine::GameContainer& game = app->open(int(state.range(0)));
    Frame frame(int(state.range(2)), int(state.range(3)));
    game.goToScene("main1");
    frame.drawAll(app->renderer, app->stage.root());
    std::vector<int> scenes = game.gameMc->framesAhead();
    std::vector<double> seconds;
    for (int scene : scenes) {
      app->renderer.finishPrefetch();
      auto start = std::chrono::steady_clock::now();
      game.gameMc->gotoAndStop(scene);
      frame.drawAll(app->renderer, app->stage.root());
      seconds.push_back(secondsSince(start));
      game.goToScene("main1");
      frame.drawAll(app->renderer, app->stage.root());
    }
    std::sort(seconds.begin(), seconds.end());
    state.SetIterationTime(seconds.empty() ? 0 : seconds.back());
    state.counters["scenes"] = double(seconds.size());
    state.counters["median_ms"] = seconds.empty() ? 0 : seconds[seconds.size() / 2] * 1000;
    app.reset();
    state.ResumeTiming();
  }
}

// From the tap on a game's menu button to its first room drawn, the first time the game
// opens in the process.
void GameButtonToFirstRoom(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    SvgDocument::forgetUnused();
    auto app = std::make_unique<AppOnStage>();
    Frame frame(int(state.range(2)), int(state.range(3)));
    // A few seconds in the menu first, as a player reads it: whatever the app does in the
    // meantime is done.
    frame.drawAll(app->renderer, app->stage.root());
    app->run("wait 3000\n");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    frame.drawAll(app->renderer, app->stage.root());
    app->renderer.finishPrefetch();
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    app->open(int(state.range(0)));
    frame.drawAll(app->renderer, app->stage.root());
    state.SetIterationTime(secondsSince(start));
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}

// The same, the second time the game opens, after a few seconds back in the menu.
void GameButtonToFirstRoomAgain(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<AppOnStage>();
    Frame frame(int(state.range(2)), int(state.range(3)));
    app->run("wait 3000\n");
    app->open(int(state.range(0)));
    frame.drawAll(app->renderer, app->stage.root());
    app->home();
    frame.drawAll(app->renderer, app->stage.root());
    app->run("wait 3000\n");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    frame.drawAll(app->renderer, app->stage.root());
    app->renderer.finishPrefetch();
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    app->open(int(state.range(0)));
    frame.drawAll(app->renderer, app->stage.root());
    state.SetIterationTime(secondsSince(start));
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}

void everyRoom(benchmark::internal::Benchmark* b) {
  for (int game = 1; game <= 3; ++game)
    for (int room = 1; room <= 4; ++room)
      for (auto [w, h] : {std::pair{800, 480}, std::pair{1920, 1080}}) b->Args({game, room, w, h});
  b->ArgNames({"game", "room", "w", "h"});
}

void everyGame(benchmark::internal::Benchmark* b) {
  for (int game = 1; game <= 3; ++game)
    for (auto [w, h] : {std::pair{800, 480}, std::pair{1920, 1080}}) b->Args({game, 1, w, h});
  b->ArgNames({"game", "room", "w", "h"});
}

BENCHMARK(RoomFullRedraw)->Apply(everyRoom)->Unit(benchmark::kMillisecond);
BENCHMARK(RoomWarmFrame)->Apply(everyRoom)->Unit(benchmark::kMillisecond);
BENCHMARK(RoomFrameAfterASecond)->Apply(everyRoom)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(RoomFirstVisit)
    ->Apply(everyRoom)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FirstRoomsScenesFirstVisit)
    ->Apply(everyGame)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GameButtonToFirstRoom)
    ->Apply(everyGame)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GameButtonToFirstRoomAgain)
    ->Apply(everyGame)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace latchkey::bench
