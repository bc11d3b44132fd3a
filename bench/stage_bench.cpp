// Input dispatch and frame advance on trees of the size a busy scene reaches.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/stage/stage.hpp"

namespace latchkey {
namespace {

Symbol box(std::string name, double size, int frames) {
  Symbol s;
  s.name = std::move(name);
  s.frameCount = frames;
  s.hitArea = Rect{0, 0, size, size};
  return s;
}

// A scene of 40 groups of 10 items each, with a listener on the scene for every touch.
void BM_TouchDispatch(benchmark::State& state) {
  Scheduler scheduler;
  Stage stage(scheduler);
  Symbol item = box("Item", 16, 1);
  Clip::Ptr scene = Clip::createEmpty("scene");
  stage.root().addChild(scene);
  for (int g = 0; g < 40; ++g) {
    Clip::Ptr group = Clip::createEmpty("g" + std::to_string(g));
    group->setPosition((g % 8) * 100, (g / 8) * 96);
    for (int i = 0; i < 10; ++i) {
      Clip::Ptr c = Clip::create(item, "i" + std::to_string(i));
      c->setPosition((i % 5) * 18, (i / 5) * 18);
      group->addChild(c);
    }
    scene->addChild(group);
  }
  int touches = 0;
  scene->on(EventType::Touch, HandlerKey::named(&touches, "count"), [&](Event&) { ++touches; });
  Point p{405, 205};
  for (auto _ : state) {
    stage.pointerDown(p);
    stage.pointerUp(p);
  }
  benchmark::DoNotOptimize(touches);
}
BENCHMARK(BM_TouchDispatch)->Unit(benchmark::kMicrosecond);

// 2,000 clips, half of them playing 12-frame loops, advanced through 10,000 frames.
void BM_AdvanceTenThousandFrames(benchmark::State& state) {
  Symbol looping = box("Loop", 8, 12);
  looping.autoplay = true;
  Symbol still = box("Still", 8, 1);
  for (auto _ : state) {
    state.PauseTiming();
    Scheduler scheduler;
    Stage stage(scheduler);
    for (int g = 0; g < 100; ++g) {
      Clip::Ptr group = Clip::createEmpty();
      for (int i = 0; i < 19; ++i) group->addChild(Clip::create(i % 2 ? looping : still));
      stage.root().addChild(group);
    }
    state.ResumeTiming();
    scheduler.advanceBy(10'000 * 1000.0 / 24);
    benchmark::DoNotOptimize(scheduler.framesElapsed());
  }
}
BENCHMARK(BM_AdvanceTenThousandFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace latchkey
