// One change of a progress variable, written through to the SQLite store, against the
// same change saved by rewriting a whole JSON save file of 200 keys (temp file + rename,
// with and without fsync; the store itself does not fsync per commit, see sqlite_store.hpp).
// Each runs as repetitions so the report gives a median; the target for the store is 100 µs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/store/sqlite_store.hpp"
#include "platform/store/store_batch.hpp"

namespace latchkey {
namespace {

constexpr int kSaveKeys = 200;
constexpr int kRepetitions = 9;

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "latchkey-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~BenchDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void fillProgress(KeyValueStore& store) {
  StoreBatch batch(store);
  for (int i = 0; i < kSaveKeys; ++i) store.setInteger("var" + std::to_string(i), i);
}

void StoreWriteThrough(benchmark::State& state) {
  BenchDir dir;
  SqliteStore store(dir.path(), "g1", "EPISODE1");
  fillProgress(store);
  std::int64_t value = 0;
  for (auto _ : state) store.setInteger("var7", ++value);
}
BENCHMARK(StoreWriteThrough)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// An event handler that changes five variables: five commits, or one in a StoreBatch.
void StoreEventOfFiveWrites(benchmark::State& state) {
  const bool batched = state.range(0) != 0;
  BenchDir dir;
  SqliteStore store(dir.path(), "g1", "EPISODE1");
  fillProgress(store);
  std::int64_t value = 0;
  const auto handleEvent = [&] {
    for (int i = 0; i < 5; ++i) store.setInteger("var" + std::to_string(i), ++value);
  };
  for (auto _ : state) {
    if (batched) {
      StoreBatch batch(store);
      handleEvent();
    } else {
      handleEvent();
    }
  }
  state.SetLabel(batched ? "one batch" : "five commits");
}
BENCHMARK(StoreEventOfFiveWrites)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

void writeWholeFile(const std::filesystem::path& file, const std::string& text, bool sync) {
  const std::filesystem::path temp = file.string() + ".tmp";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) throw std::runtime_error("cannot write " + temp.string());
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const bool synced = !sync || fsync(fd) == 0;
  close(fd);
  if (!written || !synced) throw std::runtime_error("cannot write " + temp.string());
  std::filesystem::rename(temp, file);
}

void JsonSaveRewrite(benchmark::State& state) {
  const bool sync = state.range(0) != 0;
  BenchDir dir;
  nlohmann::json save = nlohmann::json::object();
  for (int i = 0; i < kSaveKeys; ++i) save["var" + std::to_string(i)] = i;
  const std::filesystem::path file = dir.path() / "EPISODE1.json";
  std::int64_t value = 0;
  for (auto _ : state) {
    save["var7"] = ++value;
    writeWholeFile(file, save.dump(), sync);
  }
  state.SetLabel(sync ? "fsync" : "no fsync");
}
BENCHMARK(JsonSaveRewrite)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace latchkey
