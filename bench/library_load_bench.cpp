// Loading a module's library happens while the player waits for a room to open, so a large
// library (300 symbols of every kind) is measured from file to finished symbols.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/art/library.hpp"
#include "platform/render/svg_document.hpp"

namespace {

constexpr int kSymbols = 300;
constexpr int kDrawings = 4;

std::string drawingSvg(int i) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(40 + i * 10) +
         "\" height=\"40\"><rect width=\"100%\" height=\"100%\" fill=\"#336699\"/>"
         "<circle cx=\"20\" cy=\"20\" r=\"15\" fill=\"#ffcc00\"/></svg>";
}

nlohmann::json drawingLayer(int i) {
  return {{"svg", "art/drawing" + std::to_string(i % kDrawings) + ".svg"},
          {"x", i % 7},
          {"y", i % 5},
          {"ease", "easeInOut"},
          {"keys", {{{"frame", 6}, {"rotation", 45}, {"alpha", 0.5}}, {{"frame", 12}, {"x", 80}}}}};
}

nlohmann::json symbolAt(int i) {
  nlohmann::json layers = nlohmann::json::array();
  switch (i % 4) {
    case 0:  // an animated drawing
      for (int l = 0; l < 3; ++l) layers.push_back(drawingLayer(i + l));
      return {{"frames", 12},
              {"labels", {{"shut", 1}, {"open", 12}}},
              {"stopAt", {12}},
              {"layers", layers}};
    case 1:  // a room part holding earlier symbols
      layers.push_back(drawingLayer(i));
      for (int c = 1; c <= 4 && c <= i; ++c)
        layers.push_back({{"child", "part" + std::to_string(c)},
                          {"symbol", "S" + std::to_string(i - c)},
                          {"frames", {c, 12}},
                          {"x", c * 20}});
      return {
          {"frames", 12}, {"handCursor", true}, {"hitArea", {0, 0, 100, 60}}, {"layers", layers}};
    case 2:  // a panel of texts
      for (int t = 0; t < 3; ++t)
        layers.push_back({{"text", "Line " + std::to_string(t)},
                          {"name", "line" + std::to_string(t)},
                          {"colour", "#ff223344"},
                          {"align", "centre"},
                          {"y", t * 20}});
      return {{"layers", layers}};
    default:  // a localised button
      return {{"localised", "key" + std::to_string(i % 10)},
              {"style", {{"size", 18}, {"bold", true}}},
              {"layers", {{{"svg", "art/drawing0.svg"}, {"scale", 2}}}}};
  }
}

// Written once for the whole run and removed at exit.
struct LibraryFolder {
  LibraryFolder();
  ~LibraryFolder() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

LibraryFolder::LibraryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "latchkey-bench-XXXXXX").string();
  folder = mkdtemp(pattern.data());
  std::filesystem::create_directory(folder / "art");
  for (int i = 0; i < kDrawings; ++i)
    std::ofstream(folder / "art" / ("drawing" + std::to_string(i) + ".svg")) << drawingSvg(i);

  nlohmann::json languages = {"english", "arabic", "french", "japanese"};
  nlohmann::json texts;
  for (int k = 0; k < 10; ++k)
    for (const auto& language : languages)
      texts["key" + std::to_string(k)][language.get<std::string>()] =
          language.get<std::string>() + " text " + std::to_string(k);
  std::ofstream(folder / "translations.json")
      << nlohmann::json{{"languages", languages}, {"texts", texts}}.dump(2);

  nlohmann::json symbols;
  for (int i = 0; i < kSymbols; ++i) symbols["S" + std::to_string(i)] = symbolAt(i);
  std::ofstream(folder / "library.json") << nlohmann::json{
      {"format", 1},
      {"translations", "translations.json"},
      {"symbols", symbols}}.dump(2);
}

void LoadLargeLibrary(benchmark::State& state) {
  static const LibraryFolder written;
  for (auto _ : state) {
    auto library = latchkey::Library::load(written.folder / "library.json");
    benchmark::DoNotOptimize(library);
  }
  state.counters["symbols"] = kSymbols;
}
BENCHMARK(LoadLargeLibrary)->Unit(benchmark::kMillisecond);

std::filesystem::path gameLibrary(const benchmark::State& state) {
  return std::filesystem::path(LATCHKEY_SOURCE_DIR) / "games" /
         ("g" + std::to_string(state.range(0))) / "art" / "library.json";
}

// Each game's own library (with the engine's, which it includes), as a menu button loads it
// the first time in a process: every drawing is parsed.
void LoadGameLibraryFirst(benchmark::State& state) {
  const std::filesystem::path file = gameLibrary(state);
  for (auto _ : state) {
    state.PauseTiming();
    latchkey::SvgDocument::forgetUnused();
    state.ResumeTiming();
    auto library = latchkey::Library::load(file);
    benchmark::DoNotOptimize(library);
  }
}
BENCHMARK(LoadGameLibraryFirst)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// The same library opened again in the process, after the game was closed.
void LoadGameLibrary(benchmark::State& state) {
  const std::filesystem::path file = gameLibrary(state);
  std::size_t symbols = 0;
  for (auto _ : state) {
    auto library = latchkey::Library::load(file);
    symbols = library->symbolNames().size();
    benchmark::DoNotOptimize(library);
  }
  state.counters["symbols"] = static_cast<double>(symbols);
}
BENCHMARK(LoadGameLibrary)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

}  // namespace
