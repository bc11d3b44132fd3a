#include "platform/sound/mixer_sound_service.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sound/make_sound_service.hpp"
#include "platform/sound/sound_library.hpp"

namespace latchkey {
namespace {

// The dummy driver plays into nothing at real speed, so sounds end as they would on a device.
class MixerSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sounds = std::make_unique<MixerSoundService>();
    ASSERT_FALSE(sounds->silent());
  }

  // Generous: a loaded machine only makes the dummy device slower.
  bool endsWithin(PlaybackId id, int ms) {
    for (int waited = 0; waited < ms && sounds->playing(id); waited += 10) SDL_Delay(10);
    return !sounds->playing(id);
  }

  static int playingChannelVolume() {
    int found = -1;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c) {
      if (Mix_Playing(c)) {
        EXPECT_EQ(found, -1) << "more than one channel playing";
        found = Mix_Volume(c, -1);
      }
    }
    return found;
  }

  Scheduler scheduler;
  Scope scene{scheduler};
  std::unique_ptr<MixerSoundService> sounds;
};

TEST_F(MixerSounds, KnowsEverySoundOfTheLibraryAndNoOther) {
  for (const SoundRecipe& recipe : soundLibrary()) EXPECT_TRUE(sounds->has(recipe.name));
  EXPECT_FALSE(sounds->has("doorbell"));
  EXPECT_EQ(sounds->play(scene, "doorbell"), 0u);
}

TEST_F(MixerSounds, ShortSoundEndsByItselfAfterItsRepetitions) {
  PlaybackId id = sounds->play(scene, "click", 3);
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(endsWithin(id, 5000));
}

TEST_F(MixerSounds, LoopKeepsPlayingPastItsLengthUntilStopped) {
  PlaybackId id = sounds->play(scene, "click", 0);
  SDL_Delay(300);
  EXPECT_TRUE(sounds->playing(id));

  sounds->stop(id);

  EXPECT_FALSE(sounds->playing(id));
  EXPECT_EQ(playingChannelVolume(), -1);
}

TEST_F(MixerSounds, VolumeMapsOntoTheChannelAndIsClamped) {
  PlaybackId id = sounds->play(scene, "soundBg", 0, 0.5);
  EXPECT_EQ(playingChannelVolume(), 64);
  sounds->setVolume(id, 3.0);
  EXPECT_EQ(playingChannelVolume(), MIX_MAX_VOLUME);
  sounds->setVolume(id, -1.0);
  EXPECT_EQ(playingChannelVolume(), 0);
}

TEST_F(MixerSounds, ManyPlaybacksAtOnceEachKeepTheirOwnChannel) {
  std::vector<PlaybackId> ids;
  for (int i = 0; i < 40; ++i) ids.push_back(sounds->play(scene, "slide", 0));
  for (PlaybackId id : ids) EXPECT_TRUE(sounds->playing(id));

  sounds->stop(ids[7]);
  EXPECT_FALSE(sounds->playing(ids[7]));
  EXPECT_TRUE(sounds->playing(ids[8]));

  sounds->stopAll();
  for (PlaybackId id : ids) EXPECT_FALSE(sounds->playing(id));
}

TEST_F(MixerSounds, ChannelOfAnEndedSoundIsReusedWithoutEndingTheNewPlayback) {
  PlaybackId first = sounds->play(scene, "click");
  ASSERT_TRUE(endsWithin(first, 5000));
  PlaybackId second = sounds->play(scene, "soundBg", 0);
  SDL_Delay(50);
  EXPECT_TRUE(sounds->playing(second));
  EXPECT_FALSE(sounds->playing(first));
}

TEST_F(MixerSounds, EndingTheScopeStopsItsPlaybacksOnly) {
  Scope menu(scheduler);
  PlaybackId bg = sounds->play(scene, "soundBg", 0);
  PlaybackId loop = sounds->play(menu, "slide", 0);

  scene.end();

  EXPECT_FALSE(sounds->playing(bg));
  EXPECT_TRUE(sounds->playing(loop));
}

// A scope whose playbacks' service is gone ends without reaching it (the sanitizer build
// sees any touch of the freed service), runs its other clean-ups, and serves on.
TEST_F(MixerSounds, ScopeOutlivingTheServiceEndsQuietly) {
  int cleanups = 0;
  scene.onEnd([&] { ++cleanups; });
  sounds->play(scene, "soundBg", 0);
  scene.onEnd([&] { ++cleanups; });
  sounds.reset();
  scene.end();
  EXPECT_EQ(cleanups, 2);

  sounds = std::make_unique<MixerSoundService>();
  PlaybackId loop = sounds->play(scene, "soundBg", 0);
  EXPECT_TRUE(sounds->playing(loop));
  scene.end();
  EXPECT_FALSE(sounds->playing(loop));
}

TEST_F(MixerSounds, SecondServiceRunsSilentWhileTheFirstHoldsTheDevice) {
  MixerSoundService second;
  EXPECT_TRUE(second.silent());
  PlaybackId mine = sounds->play(scene, "soundBg", 0);
  EXPECT_FALSE(second.playing(second.play(scene, "click")));
  EXPECT_TRUE(sounds->playing(mine));
}

TEST(MixerWithoutAudio, RunsSilentSayingSoOnceAndItsPlaybacksEndAtOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Scheduler scheduler;
  Scope scene(scheduler);

  ::testing::internal::CaptureStderr();
  MixerSoundService sounds;
  PlaybackId id = sounds.play(scene, "soundBg", 0);
  sounds.play(scene, "click");
  sounds.setVolume(id, 0.5);
  sounds.stop(id);
  sounds.stopAll();
  const std::string said = ::testing::internal::GetCapturedStderr();

  EXPECT_TRUE(sounds.silent());
  EXPECT_TRUE(sounds.has("click"));
  EXPECT_FALSE(sounds.has("doorbell"));
  EXPECT_NE(id, 0u);
  EXPECT_FALSE(sounds.playing(id));
  const auto first = said.find("running silent");
  ASSERT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find("running silent", first + 1), std::string::npos) << said;
}

TEST(SoundServiceFactory, RealServicePlaysOnTheDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Scheduler scheduler;
  Scope scene(scheduler);
  std::unique_ptr<SoundService> sounds = makeSoundService(true);
  auto* mixer = dynamic_cast<MixerSoundService*>(sounds.get());
  ASSERT_NE(mixer, nullptr);
  EXPECT_FALSE(mixer->silent());
  EXPECT_TRUE(sounds->playing(sounds->play(scene, "soundBg", 0)));
}

}  // namespace
}  // namespace latchkey
