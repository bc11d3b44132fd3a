// The app's music loops, each made from its score as the player hears it: long enough, not
// one phrase over and over, joined without a seam, below full scale. Each is also written
// as a WAV file next to the test program, to be listened to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "games/g1/g1_config.hpp"
#include "games/g2/g2_config.hpp"
#include "games/g3/g3_config.hpp"
#include "launcher/menu_music.hpp"
#include "platform/sound/wav_encoding.hpp"

namespace latchkey {
namespace {

struct Loop {
  const char* name;
  Score (*score)();
  double minSeconds;
  // A game's room loop plays for the whole game; the short menu loop may repeat itself.
  bool varies;
};

const Loop kLoops[] = {
    {"g1Loop", g1::g1Music, 60, true},
    {"g2Loop", g2::g2Music, 60, true},
    {"g3Loop", g3::g3Music, 60, true},
    {"titleLoop", launcher::menuScore, 15, false},
};

void expectLongAndLoudEnoughBelowFullScale(const std::vector<std::int16_t>& s, double minSeconds) {
  EXPECT_GE(double(s.size()) / kSampleRate, minSeconds);
  int peak = 0;
  double energy = 0;
  for (std::int16_t v : s) {
    peak = std::max(peak, std::abs(int(v)));
    energy += double(v) * v;
  }
  EXPECT_LT(peak / 32768.0, 0.5);
  EXPECT_GT(std::sqrt(energy / double(s.size())) / 32768.0, 0.02);
}

// Played round, the step from the last sample to the first is one like any other: no larger
// than the largest step inside the loop, and no bend sharper than the loop ever makes (a
// click is a sudden bend, even where the step is small).
void expectNoClickAtTheJoin(const std::vector<std::int16_t>& s) {
  const std::size_t n = s.size();
  auto at = [&](std::size_t i) { return int(s[i % n]); };
  int largestStep = 0;
  int largestBend = 0;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    largestStep = std::max(largestStep, std::abs(at(i + 1) - at(i)));
    largestBend = std::max(largestBend, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
  }
  EXPECT_LE(std::abs(at(0) - at(n - 1)), largestStep) << "step at the join";
  for (std::size_t i : {n - 1, n}) {
    EXPECT_LE(std::abs(at(i - 1) - 2 * at(i) + at(i + 1)), largestBend) << "bend at " << i;
  }
}

// A loop that is one phrase played again and again matches itself a phrase later. Over the
// whole loop, the sound a half, a quarter or an eighth of it later must differ plainly.
void expectNoPhraseRepeatedOverAndOver(const std::vector<std::int16_t>& s) {
  const std::size_t n = s.size();
  // Loudness by tenths of a second: phrases, not waveforms, are compared.
  const std::size_t block = kSampleRate / 10;
  std::vector<double> level;
  for (std::size_t b = 0; b + block <= n; b += block) {
    double e = 0;
    for (std::size_t i = b; i < b + block; ++i) e += double(s[i]) * s[i];
    level.push_back(std::sqrt(e / double(block)));
  }
  const std::size_t m = level.size();
  for (std::size_t parts : {2, 4, 8}) {
    const std::size_t lag = m / parts;
    double same = 0;
    double total = 0;
    for (std::size_t i = 0; i < m; ++i) {
      same += std::abs(level[i] - level[(i + lag) % m]);
      total += level[i];
    }
    EXPECT_GT(same / total, 0.1) << "1/" << parts << " of the loop later sounds the same";
  }
}

class EachLoop : public ::testing::TestWithParam<Loop> {};

// One test per loop, as making a minute of music is the costly part. The WAV file lands in
// the sound tests' folder under the build, never the sources, to be listened to.
TEST_P(EachLoop, IsLongEnoughBelowFullScaleJoinsWithoutAClickAndVaries) {
  const Loop& loop = GetParam();
  const Pcm pcm = renderScore(loop.score());
  expectLongAndLoudEnoughBelowFullScale(pcm.samples, loop.minSeconds);
  expectNoClickAtTheJoin(pcm.samples);
  if (loop.varies) expectNoPhraseRepeatedOverAndOver(pcm.samples);

  const std::filesystem::path dir = std::filesystem::current_path() / "rendered_sounds";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / (std::string(loop.name) + ".wav");
  writeWav(pcm, file);
  EXPECT_EQ(std::filesystem::file_size(file), 44 + 2 * pcm.samples.size());
}

INSTANTIATE_TEST_SUITE_P(Music, EachLoop, ::testing::ValuesIn(kLoops),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace latchkey
