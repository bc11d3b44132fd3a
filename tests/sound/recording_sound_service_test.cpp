/*
 * Checks the sound service that plays nothing and keeps a list of events instead. Tests start and
 * end playbacks through scopes, then compare the recorded events, which hold a kind, playback id,
 * sound name, repetitions and volume. Starting, stopping and changing volume leave events; a
 * playback that finishes by itself leaves none. Other tests are about ownership: a scope stops the
 * playbacks started in it, and an added sound lasts as long as the scope that added it still owns
 * the name.
 */
#include "platform/sound/recording_sound_service.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/sound/make_sound_service.hpp"
#include "platform/sound/sound_library.hpp"

namespace latchkey {
namespace {

using Event = RecordingSoundService::Event;
using Kind = Event::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RecordingSounds : public ::testing::Test {
 protected:
  Scheduler scheduler;
  Scope scene{scheduler};
  RecordingSoundService sounds;
};

TEST_F(RecordingSounds, RecordsEachPlayWithItsOwnIdInOrder) {
  PlaybackId bg = sounds.play(scene, "soundBg", 0, 0.4);
  PlaybackId click = sounds.play(scene, "click");

  EXPECT_NE(bg, 0u);
  EXPECT_NE(click, 0u);
  EXPECT_NE(bg, click);
  EXPECT_TRUE(sounds.playing(bg));
  EXPECT_TRUE(sounds.playing(click));
  // click is played without a count or volume, and its event shows the defaults: once, at 1.0.
  EXPECT_THAT(sounds.events(), ElementsAre(Event{Kind::Play, bg, "soundBg", 0, 0.4},
                                           Event{Kind::Play, click, "click", 1, 1.0}));
}

TEST_F(RecordingSounds, UnknownSoundReturnsZeroAndLeavesNoTrace) {
  EXPECT_FALSE(sounds.has("doorbell"));
  EXPECT_EQ(sounds.play(scene, "doorbell"), 0u);
  // 0 is what play() gives back for an unknown name, so callers can pass it on to setVolume() and
  // stop() without checking; nothing is recorded.
  sounds.setVolume(0, 0.5);
  sounds.stop(0);
  EXPECT_FALSE(sounds.playing(0));
  EXPECT_THAT(sounds.events(), IsEmpty());
}

TEST_F(RecordingSounds, OnlyNamesItWasGivenAreKnown) {
  RecordingSoundService custom({"bell"});
  EXPECT_TRUE(custom.has("bell"));
  EXPECT_FALSE(custom.has("click"));
  EXPECT_NE(custom.play(scene, "bell"), 0u);
}

TEST_F(RecordingSounds, AddedSoundIsKnownWhileItsScopeLastsAndItsPlaybacksEndWithIt) {
  Scope module(scheduler);
  sounds.add(module, "tide", [] { return Pcm{}; });
  ASSERT_TRUE(sounds.has("tide"));
  ASSERT_NE(sounds.maker("tide"), nullptr);
  // Played from a scope of its own: freeing the sound still stops it.
  PlaybackId loop = sounds.play(scene, "tide", 0);
  EXPECT_TRUE(sounds.playingSound("tide"));

  module.end();

  EXPECT_FALSE(sounds.has("tide"));
  EXPECT_EQ(sounds.maker("tide"), nullptr);
  EXPECT_FALSE(sounds.playing(loop));
  EXPECT_FALSE(sounds.playingSound("tide"));
  // A Stop event keeps the name but carries 0 for repetitions and volume, whatever the playback
  // had.
  EXPECT_EQ(sounds.events().back(), (Event{Kind::Stop, loop, "tide", 0, 0}));
}

// A game opened again adds its music under the same name; the first module's scope ending
// later must not take the newer one away.
TEST_F(RecordingSounds, AddingANameAgainReplacesItAndTheOldScopeNoLongerOwnsIt) {
  Scope first(scheduler);
  Scope second(scheduler);
  // The samples 1 and 2 tell the makers apart. After the second add the name belongs to second, so
  // first.end() leaves it and the maker still yields 2.
  sounds.add(first, "tide", [] { return Pcm{{1}}; });
  sounds.add(second, "tide", [] { return Pcm{{2}}; });

  first.end();

  ASSERT_TRUE(sounds.has("tide"));
  EXPECT_EQ((*sounds.maker("tide"))().samples, std::vector<std::int16_t>{2});
  second.end();
  EXPECT_FALSE(sounds.has("tide"));
}

TEST_F(RecordingSounds, ANameOfTheLibraryCannotBeAdded) {
  EXPECT_THROW(sounds.add(scene, "soundBg", [] { return Pcm{}; }), std::invalid_argument);
  EXPECT_EQ(sounds.maker("soundBg"), nullptr);
}

struct VolumeCase {
  double asked;
  double kept;
};

class VolumeClamping : public RecordingSounds, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeClamping, KeepsVolumeWithinZeroToOneOnPlayAndOnChange) {
  const VolumeCase& c = GetParam();
  // Both paths are tried with the same value: asked 1.7 must appear as 1 in the Play event and
  // again in the Volume event.
  PlaybackId id = sounds.play(scene, "slide", 1, c.asked);
  sounds.setVolume(id, c.asked);
  EXPECT_THAT(sounds.events(), ElementsAre(Event{Kind::Play, id, "slide", 1, c.kept},
                                           Event{Kind::Volume, id, "slide", 0, c.kept}));
}

// NaN compares false against both limits, so a clamp can let it through; here it must come out as
// 0. Had it been kept, the event comparison would fail too, as NaN does not equal itself.
INSTANTIATE_TEST_SUITE_P(Volumes, VolumeClamping,
                         ::testing::Values(VolumeCase{0.3, 0.3}, VolumeCase{0, 0}, VolumeCase{1, 1},
                                           VolumeCase{-0.5, 0}, VolumeCase{1.7, 1},
                                           VolumeCase{std::nan(""), 0}));

TEST_F(RecordingSounds, VolumeChangeOfAnEndedPlaybackIsIgnored) {
  PlaybackId id = sounds.play(scene, "click");
  sounds.stop(id);
  sounds.setVolume(id, 0.2);
  EXPECT_EQ(sounds.events().back().kind, Kind::Stop);
}

TEST_F(RecordingSounds, StopEndsOnlyThatPlaybackAndOnlyOnce) {
  PlaybackId bg = sounds.play(scene, "soundBg", 0);
  PlaybackId slide = sounds.play(scene, "slide");

  sounds.stop(slide);
  sounds.stop(slide);

  EXPECT_FALSE(sounds.playing(slide));
  EXPECT_TRUE(sounds.playing(bg));
  EXPECT_THAT(sounds.events(), ElementsAre(Event{Kind::Play, bg, "soundBg", 0, 1.0},
                                           Event{Kind::Play, slide, "slide", 1, 1.0},
                                           Event{Kind::Stop, slide, "slide", 0, 0}));
}

TEST_F(RecordingSounds, StopAllEndsEveryPlaybackOfEveryScope) {
  Scope other(scheduler);
  PlaybackId a = sounds.play(scene, "soundBg", 0);
  PlaybackId b = sounds.play(other, "itemcollect");

  sounds.stopAll();

  EXPECT_FALSE(sounds.playing(a));
  EXPECT_FALSE(sounds.playing(b));
  // stopAll() leaves an event of its own, with id 0 and no name, as it concerns no single
  // playback. When the scopes end afterwards they must find nothing left to stop.
  EXPECT_EQ(sounds.events().back(), (Event{Kind::StopAll, 0, "", 0, 0}));
  scene.end();
  other.end();
  EXPECT_EQ(sounds.events().back().kind, Kind::StopAll) << "nothing was left to stop";
}

TEST_F(RecordingSounds, EndingAScopeStopsOnlyItsOwnPlaybacks) {
  Scope menu(scheduler);
  PlaybackId bg = sounds.play(scene, "soundBg", 0);
  PlaybackId click = sounds.play(menu, "click");
  PlaybackId whoosh = sounds.play(scene, "arrowsnd");

  scene.end();

  EXPECT_FALSE(sounds.playing(bg));
  EXPECT_FALSE(sounds.playing(whoosh));
  EXPECT_TRUE(sounds.playing(click));
  // The first three events are the Play entries. The stops are compared in any order, so a scope
  // is free to choose the order in which it ends them.
  EXPECT_THAT(std::vector(sounds.events().begin() + 3, sounds.events().end()),
              ::testing::UnorderedElementsAre(Event{Kind::Stop, bg, "soundBg", 0, 0},
                                              Event{Kind::Stop, whoosh, "arrowsnd", 0, 0}));
}

TEST_F(RecordingSounds, AScopeThatEndedCanOwnNewPlaybacks) {
  sounds.play(scene, "click");
  scene.end();
  PlaybackId again = sounds.play(scene, "slide");

  scene.end();

  EXPECT_FALSE(sounds.playing(again));
  EXPECT_EQ(sounds.events().back(), (Event{Kind::Stop, again, "slide", 0, 0}));
}

TEST_F(RecordingSounds, DestroyedScopeStopsItsPlaybacksAndTheServiceCarriesOn) {
  PlaybackId id;
  {
    // popup is destroyed at the closing brace, without a call to end().
    Scope popup(scheduler);
    id = sounds.play(popup, "soundBg", 0);
  }
  EXPECT_FALSE(sounds.playing(id));
  sounds.stopAll();
  EXPECT_NE(sounds.play(scene, "click"), 0u);
}

// A scope whose playbacks' service is gone ends without reaching it (the sanitizer build
// sees any touch of the freed service), runs its other clean-ups, and serves on.
TEST_F(RecordingSounds, ScopeOutlivingTheServiceEndsQuietly) {
  int cleanups = 0;
  scene.onEnd([&] { ++cleanups; });
  auto shortLived = std::make_unique<RecordingSoundService>();
  shortLived->play(scene, "soundBg", 0);
  // Registered after the playback, while the first one came before it, so a count of 2 shows the
  // dead service interrupts neither.
  scene.onEnd([&] { ++cleanups; });
  shortLived.reset();
  scene.end();
  EXPECT_EQ(cleanups, 2);

  PlaybackId loop = sounds.play(scene, "soundBg", 0);
  scene.end();
  EXPECT_FALSE(sounds.playing(loop));
  EXPECT_EQ(cleanups, 2) << "clean-ups run once";
}

TEST_F(RecordingSounds, FinishedPlaybackIsNotRecordedAsStopped) {
  PlaybackId id = sounds.play(scene, "itemcollect");
  // Stands for the sound running out by itself: the later scene.end() has nothing to stop, so the
  // list holds the Play event alone.
  sounds.finish(id);
  scene.end();
  EXPECT_FALSE(sounds.playing(id));
  EXPECT_THAT(sounds.events(), ElementsAre(Event{Kind::Play, id, "itemcollect", 1, 1.0}));
}

TEST_F(RecordingSounds, LongLivedScopeStillStopsItsLoopAfterManyShortSounds) {
  PlaybackId loop = sounds.play(scene, "soundBg", 0);
  // The scope sees 200 playbacks come and go between the loop and the last sound; dropping the
  // finished ones must not drop the loop with them.
  for (int i = 0; i < 200; ++i) sounds.finish(sounds.play(scene, "click"));
  PlaybackId last = sounds.play(scene, "slide");

  scene.end();

  EXPECT_FALSE(sounds.playing(loop));
  EXPECT_FALSE(sounds.playing(last));
  const auto& events = sounds.events();
  // In all 204 events are recorded: 202 plays, then these two stops. finish() adds none.
  EXPECT_THAT(std::vector(events.end() - 2, events.end()),
              ::testing::UnorderedElementsAre(Event{Kind::Stop, loop, "soundBg", 0, 0},
                                              Event{Kind::Stop, last, "slide", 0, 0}));
}

TEST(SoundServiceFactory, HeadlessServiceKnowsEverySoundOfTheLibrary) {
  std::unique_ptr<SoundService> sounds = makeSoundService(false);
  ASSERT_NE(dynamic_cast<RecordingSoundService*>(sounds.get()), nullptr);
  for (const SoundRecipe& recipe : soundLibrary()) EXPECT_TRUE(sounds->has(recipe.name));
}

}  // namespace
}  // namespace latchkey
