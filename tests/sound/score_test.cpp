/*
 * Checks the text notation for notes and the rendering of a score into a loop of samples. The
 * notation tests compare beats, lengths, pitch numbers and velocities, and expect a refusal to
 * quote the offending token. The rendering tests start from one small score, place its note or
 * spoil one setting, and then measure the samples or expect an error.
 */
#include "platform/sound/score.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace latchkey {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

MATCHER_P4(IsNote, beat, beats, midi, velocity, "") {
  return std::abs(arg.beat - beat) < 1e-9 && std::abs(arg.beats - beats) < 1e-9 &&
         std::abs(arg.midi - midi) < 1e-9 && std::abs(arg.velocity - velocity) < 1e-9;
}

TEST(ScoreNotes, KeepLengthAndVelocityUntilWrittenAgainAndStackChords) {
  // Counting starts at beat 4. A4 lasts two beats, C#5 keeps that length and velocity, and the bar
  // line takes no time. The rest moves on from 8 to 9, where both chord notes start. The token
  // without a pitch takes no time either; it sets the length and velocity that C0 uses at 10.
  EXPECT_THAT(parseNotes("A4:2@0.5 C#5 | -:1 Bb3+D4@1 :0.5@0.2 C0", 4),
              ElementsAre(IsNote(4, 2, 69, 0.5), IsNote(6, 2, 73, 0.5), IsNote(9, 1, 58, 1),
                          IsNote(9, 1, 62, 1), IsNote(10, 0.5, 12, 0.2)));
}

TEST(ScoreNotes, RefuseWhatIsNotANoteNamingTheToken) {
  for (const char* bad :
       {"H4", "C", "C#", "C9", "Cx4", "C4:0", "C4:-1", "C4:x", "C4@2", "C4@", "C4+", "x:1"}) {
    try {
      parseNotes(std::string("A4 ") + bad);
      ADD_FAILURE() << bad << " was taken";
    } catch (const ScoreError& e) {
      EXPECT_THAT(e.what(), HasSubstr(std::string("\"") + bad + "\"")) << bad;
    }
  }
}

Score oneNote(double beat, double beats) {
  Timbre timbre{{{1, 1}}, 0.005, 0.05};
  return {60, 4, {{"tone", timbre, 1, {{beat, beats, 69, 1}}}}, {}, 0.5};
}

TEST(ScoreRendering, MakesTheLoopsLengthAtItsPeak) {
  const Pcm pcm = renderScore(oneNote(1, 1));
  EXPECT_EQ(pcm.samples.size(), std::size_t(4 * kSampleRate));
  int peak = 0;
  for (std::int16_t s : pcm.samples) peak = std::max(peak, std::abs(int(s)));
  EXPECT_NEAR(peak / 32767.0, 0.5, 0.001);
}

// A note held over the end is heard at the start, as the loop comes round.
TEST(ScoreRendering, NoteHeldPastTheEndRunsOnIntoTheStart) {
  // The note sounds from 3.5 to 4.5 in a loop of 4, so its last half second lands on 0 to 0.5. The
  // silent stretch is measured from 0.7 to leave the fade-out room.
  const Pcm pcm = renderScore(oneNote(3.5, 1));
  auto loudest = [&](double from, double to) {
    int peak = 0;
    for (auto i = std::size_t(from * kSampleRate); i < std::size_t(to * kSampleRate); ++i)
      peak = std::max(peak, std::abs(int(pcm.samples[i])));
    return peak;
  };
  EXPECT_GT(loudest(0, 0.4), 10000);
  EXPECT_EQ(loudest(0.7, 3.4), 0);
  EXPECT_GT(loudest(3.6, 4), 10000);
}

TEST(ScoreRendering, RefusesAScoreThatCannotBePlayedRound) {
  Score past = oneNote(4, 1);
  EXPECT_THROW(renderScore(past), ScoreError);
  Score clicks = oneNote(0, 1);
  clicks.parts[0].timbre.attack = 0;
  EXPECT_THROW(checkScore(clicks), ScoreError);
  Score loud = oneNote(0, 1);
  loud.peak = 1;
  EXPECT_THROW(checkScore(loud), ScoreError);
  Score noise = oneNote(0, 1);
  noise.noise.push_back({"hiss", 2000, 1000, 0.1});
  EXPECT_THROW(checkScore(noise), ScoreError);
}

}  // namespace
}  // namespace latchkey
