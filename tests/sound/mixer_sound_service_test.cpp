/*
 * Runs the SDL_mixer sound service against SDL's dummy driver and checks it from two sides: the
 * playback ids the service hands out, and the mixer's own channels. Playbacks belong to a Scope
 * and stop when it ends, while added sounds are made by a callback away from the test's thread, so
 * settle() is called where a test needs them ready. Tests that hold the callback back with a
 * promise show what happens in between. The last tests cover a missing device and the factory.
 */
#include "platform/sound/mixer_sound_service.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/sound/make_sound_service.hpp"
#include "platform/sound/sound_library.hpp"

namespace latchkey {
namespace {

// The dummy driver plays into nothing at real speed, so sounds end as they would on a device.
class MixerSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before the service is made, as SDL reads it when it opens the audio device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sounds = std::make_unique<MixerSoundService>();
    ASSERT_FALSE(sounds->silent());
    // The library's sounds are made after the device opens; the channel checks need them.
    sounds->settle();
  }

  // Generous: a loaded machine only makes the dummy device slower.
  bool endsWithin(PlaybackId id, int ms) {
    for (int waited = 0; waited < ms && sounds->playing(id); waited += 10) SDL_Delay(10);
    return !sounds->playing(id);
  }

  static int playingChannelVolume() {
    int found = -1;
    // Passing -1 asks Mix_AllocateChannels for the channel count and Mix_Volume for the volume
    // without changing either.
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
  // A count of 0 loops until stopped; the delay gives one pass of click time to run out.
  PlaybackId id = sounds->play(scene, "click", 0);
  SDL_Delay(300);
  EXPECT_TRUE(sounds->playing(id));

  sounds->stop(id);

  EXPECT_FALSE(sounds->playing(id));
  EXPECT_EQ(playingChannelVolume(), -1);
}

TEST_F(MixerSounds, VolumeMapsOntoTheChannelAndIsClamped) {
  PlaybackId id = sounds->play(scene, "soundBg", 0, 0.5);
  // MIX_MAX_VOLUME is 128, so 0.5 becomes 64. 3.0 is held to 1 and gives 128; -1.0 is held to 0,
  // whereas a negative number handed on to Mix_Volume would just read the volume and leave 128 in
  // place.
  EXPECT_EQ(playingChannelVolume(), 64);
  sounds->setVolume(id, 3.0);
  EXPECT_EQ(playingChannelVolume(), MIX_MAX_VOLUME);
  sounds->setVolume(id, -1.0);
  EXPECT_EQ(playingChannelVolume(), 0);
}

TEST_F(MixerSounds, ManyPlaybacksAtOnceEachKeepTheirOwnChannel) {
  std::vector<PlaybackId> ids;
  // 40 loops exceed the 8 channels SDL_mixer starts with, so the service has to provide more for
  // none to be refused or cut off.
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
  // Leaves time for a late end of the first sound to hit the second by mistake. The old id must
  // stay ended even if the new sound sits on its channel.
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
  // One clean-up is registered before the playback and one after, so the count of 2 shows that the
  // dead service in between blocks neither.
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

// A tone of a known length: the test hears when it ends on the dummy device.
Pcm tone(double seconds) {
  Pcm pcm;
  pcm.samples.assign(std::size_t(seconds * kSampleRate), 1000);
  return pcm;
}

TEST_F(MixerSounds, AddedSoundAskedForBeforeItIsMadeStartsOnceReady) {
  Scope module(scheduler);
  std::promise<void> letItFinish;
  // A shared_future can be copied, which keeps the maker lambda copyable; a plain future would
  // not.
  std::shared_future<void> allowed = letItFinish.get_future().share();
  sounds->add(module, "tide", [allowed] {
    allowed.wait();
    return tone(0.2);
  });
  ASSERT_TRUE(sounds->has("tide"));
  PlaybackId id = sounds->play(scene, "tide", 0, 0.5);

  EXPECT_TRUE(sounds->playing(id));
  // The playback counts as playing although no channel is in use yet: it waits for the sound.
  EXPECT_EQ(playingChannelVolume(), -1);
  sounds->setVolume(id, 0.25);
  letItFinish.set_value();
  sounds->settle();

  EXPECT_TRUE(sounds->playing(id));
  // 0.25 of 128 is 32; a result of 64 would mean the volume given to play() had been used instead
  // of the later one.
  EXPECT_EQ(playingChannelVolume(), 32);
}

TEST_F(MixerSounds, EndingTheScopeThatAddedASoundStopsItAndForgetsIt) {
  Scope module(scheduler);
  sounds->add(module, "tide", [] { return tone(0.2); });
  sounds->settle();
  // Played by scene but added by module: ending the adding scope is enough to stop it.
  PlaybackId loop = sounds->play(scene, "tide", 0);
  ASSERT_TRUE(sounds->playing(loop));

  module.end();

  EXPECT_FALSE(sounds->playing(loop));
  EXPECT_EQ(playingChannelVolume(), -1);
  EXPECT_FALSE(sounds->has("tide"));
  EXPECT_EQ(sounds->play(scene, "tide"), 0u);
}

// Closing a game before its music is made must neither leak the sound nor start it later.
TEST_F(MixerSounds, SoundFreedWhileBeingMadeIsDroppedWhenMade) {
  Scope module(scheduler);
  std::promise<void> letItFinish;
  std::shared_future<void> allowed = letItFinish.get_future().share();
  sounds->add(module, "tide", [allowed] {
    allowed.wait();
    return tone(0.2);
  });
  PlaybackId early = sounds->play(scene, "tide", 0);
  module.end();
  // Released only now, so the sound gets finished after its scope has ended.
  letItFinish.set_value();
  sounds->settle();

  EXPECT_FALSE(sounds->playing(early));
  EXPECT_EQ(playingChannelVolume(), -1);
}

TEST_F(MixerSounds, SoundThatCannotBeMadeSaysSoAndStaysSilent) {
  Scope module(scheduler);
  ::testing::internal::CaptureStderr();
  sounds->add(module, "tide", []() -> Pcm { throw std::runtime_error("bad score"); });
  PlaybackId id = sounds->play(scene, "tide", 0);
  // The maker fails off this thread, so the capture may be read only once settle() has returned.
  sounds->settle();
  const std::string said = ::testing::internal::GetCapturedStderr();

  EXPECT_FALSE(sounds->playing(id));
  EXPECT_NE(said.find("cannot make tide (bad score)"), std::string::npos) << said;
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
  // The device is looked for off the main thread; this waits for the answer.
  EXPECT_TRUE(sounds.silent());
  const std::string said = ::testing::internal::GetCapturedStderr();

  EXPECT_TRUE(sounds.has("click"));
  EXPECT_FALSE(sounds.has("doorbell"));
  // A known sound still gets an id without a device; 0 is kept for unknown names.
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
