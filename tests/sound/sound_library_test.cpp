/*
 * Renders the sounds of the library and checks length, loudness, repeatability, clean starts and
 * the WAV files written from them. One table of expectations drives the parameterised tests, which
 * look each sound up by name, and a separate test walks the library the other way, so a sound
 * missing from either side fails. The background loop also gets a check of how its end meets its
 * start, and SDL serves as an independent reader of the files.
 */
#include "platform/sound/sound_library.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/sound/wav_encoding.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey {
namespace {

struct Expected {
  const char* name;
  double minSeconds;
  double maxSeconds;
  bool loops;
};

const Expected kExpected[] = {
    {"soundBg", 6.0, 12.0, true},     {"arrowsnd", 0.25, 0.35, false}, {"click", 0.03, 0.05, false},
    {"itemcollect", 0.4, 0.6, false}, {"slide", 0.3, 0.5, false},
};

const Expected* expectedFor(std::string_view name) {
  for (const Expected& e : kExpected) {
    // The string_view makes this a comparison of text, not of pointers, so a name held elsewhere
    // in memory still matches.
    if (e.name == name) return &e;
  }
  return nullptr;
}

double peakOf(const Pcm& pcm) {
  int peak = 0;
  for (std::int16_t s : pcm.samples) peak = std::max(peak, std::abs(int(s)));
  // Dividing by 32768 keeps the result within 1, which only the lowest sample, -32768, reaches.
  return peak / 32768.0;
}

double rmsOf(const Pcm& pcm) {
  double sum = 0;
  for (std::int16_t s : pcm.samples) sum += double(s) * s;
  // With no samples this is 0/0, which is not a number and so fails the audibility check instead
  // of passing it.
  return std::sqrt(sum / double(pcm.samples.size())) / 32768.0;
}

class EachSound : public ::testing::TestWithParam<Expected> {
 protected:
  // Dereferences the lookup unchecked, so each test first asserts that the sound was found; the
  // assertion leaves the test before this could run on null.
  const SoundRecipe& recipe() const { return *findSound(GetParam().name); }
};

TEST_P(EachSound, IsInTheLibraryWithTheExpectedLengthAndLooping) {
  ASSERT_NE(findSound(GetParam().name), nullptr);
  const Pcm pcm = recipe().render();
  EXPECT_GE(pcm.seconds(), GetParam().minSeconds);
  EXPECT_LE(pcm.seconds(), GetParam().maxSeconds);
  EXPECT_EQ(recipe().loops, GetParam().loops);
}

TEST_P(EachSound, IsClearlyAudibleAndPeaksBelowFullScale) {
  ASSERT_NE(findSound(GetParam().name), nullptr);
  const Pcm pcm = recipe().render();
  EXPECT_GT(rmsOf(pcm), 0.02);
  EXPECT_LT(peakOf(pcm), 0.95);
}

TEST_P(EachSound, StartsAtRestSoPlayingItDoesNotClick) {
  ASSERT_NE(findSound(GetParam().name), nullptr);
  const Pcm pcm = recipe().render();
  EXPECT_LT(std::abs(pcm.samples.front()), 100);
  // A loop may end at any level, because its last sample is followed by its first and not by
  // silence.
  if (!GetParam().loops) {
    EXPECT_LT(std::abs(pcm.samples.back()), 100);
  }
}

TEST_P(EachSound, IsTheSameEveryTimeItIsMade) {
  ASSERT_NE(findSound(GetParam().name), nullptr);
  // Two separate renders must agree sample for sample, so a recipe may not draw on anything that
  // changes between calls.
  EXPECT_EQ(recipe().render().samples, recipe().render().samples);
}

INSTANTIATE_TEST_SUITE_P(Library, EachSound, ::testing::ValuesIn(kExpected),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundLibrary, HoldsOnlySoundsWithKnownExpectations) {
  for (const SoundRecipe& recipe : soundLibrary()) {
    EXPECT_NE(expectedFor(recipe.name), nullptr) << recipe.name;
    // Comparing addresses also catches two entries with one name, since the lookup can return only
    // one of them.
    EXPECT_EQ(findSound(recipe.name), &recipe);
  }
  EXPECT_EQ(findSound("doorbell"), nullptr);
}

// A loop whose length does not fit its tones has a seam: at the wrap, or wherever the loop
// was turned to start. A seam shows as a bend in the wave far sharper than the soft pad
// ever makes, so no bend around the whole circle may stand out.
TEST(SoundLibrary, BackgroundLoopRunsFromItsEndIntoItsStartWithoutASeam) {
  const std::vector<std::int16_t> s = findSound("soundBg")->render().samples;
  const std::size_t n = s.size();
  auto at = [&](std::size_t i) { return int(s[i % n]); };
  std::vector<int> steps;
  std::vector<int> bends;
  // Starting at n keeps i - 1 from going below zero; the modulo brings each index back into the
  // loop. The last round compares sample n - 1 with sample 0, which is why the last step is the
  // one at the wrap.
  for (std::size_t i = n; i < 2 * n; ++i) {
    steps.push_back(std::abs(at(i + 1) - at(i)));
    // The second difference is zero on a straight line: 10, 20, 30 gives 0, while 10, 20, 10 gives
    // 20.
    bends.push_back(std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
  }
  const int wrapStep = steps.back();
  // Takes its vector by value because nth_element reorders it. A p of 1.0 picks the last index and
  // so the largest value.
  auto percentile = [](std::vector<int> v, double p) {
    auto k = v.begin() + std::ptrdiff_t(double(v.size() - 1) * p);
    std::nth_element(v.begin(), k, v.end());
    return *k;
  };

  EXPECT_LE(wrapStep, percentile(steps, 0.9));
  EXPECT_LE(percentile(bends, 1.0), 3 * percentile(bends, 0.99));
}

// Kept in the build folder's test output, to be listened to and checked with audio tools.
TEST(SoundLibrary, EverySoundWritesAsAWavThatSdlReadsBackUnchanged) {
  const std::filesystem::path dir = testing::keptOutputDir("rendered_sounds");
  for (const SoundRecipe& recipe : soundLibrary()) {
    const Pcm pcm = recipe.render();
    const std::filesystem::path file = dir / (std::string(recipe.name) + ".wav");
    writeWav(pcm, file);

    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(file.c_str(), &format, &buffer, &length), nullptr) << SDL_GetError();
    EXPECT_EQ(format.freq, kSampleRate);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.format, AUDIO_S16LSB);
    // SDL reports the length in bytes, two for each sample. The samples are copied out so that
    // SDL's buffer can be freed before the comparison.
    std::vector<std::int16_t> read(length / 2);
    std::memcpy(read.data(), buffer, read.size() * 2);
    SDL_FreeWAV(buffer);
    EXPECT_EQ(read, pcm.samples) << recipe.name;
  }
}

TEST(SoundLibrary, WritingToAPlaceThatCannotHoldFilesNamesTheFile) {
  const Pcm pcm = findSound("click")->render();
  const std::filesystem::path file = "/nonexistent-dir/click.wav";
  try {
    writeWav(pcm, file);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace latchkey
