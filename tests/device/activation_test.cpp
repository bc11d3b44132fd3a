/*
 * Checks that a run of window and app signals collapses into alternating front changes, and that
 * SDL events are read as the right signals. The tracker tests feed a list of signals through one
 * tracker and compare the changes it reported. The remaining tests fill in bare SDL events by hand
 * and compare the signal read from each, so neither half needs SDL started or a window open.
 */
#include "platform/device/activation.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace latchkey {
namespace {

// Each call starts a new tracker, so no test inherits another's state. A signal that changes
// nothing adds no entry.
std::vector<FrontChange> changesFrom(std::initializer_list<FrontSignal> signals) {
  ActivationTracker tracker;
  std::vector<FrontChange> changes;
  for (FrontSignal s : signals)
    if (auto change = tracker.apply(s)) changes.push_back(*change);
  return changes;
}

using enum FrontSignal;
using Changes = std::vector<FrontChange>;

TEST(ActivationTracker, FocusLostThenMinimisedIsOneDeactivation) {
  EXPECT_EQ(changesFrom({FocusLost, Minimised}), Changes{FrontChange::Deactivated});
}

TEST(ActivationTracker, RestoreThenFocusGainedIsOneActivation) {
  EXPECT_EQ(changesFrom({FocusLost, Minimised, Restored, FocusGained}),
            (Changes{FrontChange::Deactivated, FrontChange::Activated}));
}

TEST(ActivationTracker, StartsInFrontSoTheFirstFocusChangesNothing) {
  EXPECT_TRUE(changesFrom({FocusGained}).empty());
}

TEST(ActivationTracker, PhoneBackgroundAndForegroundAlternate) {
  // Five signals make three changes: background with focus loss counts once, foreground with focus
  // gain counts once, and the last focus loss counts again.
  EXPECT_EQ(
      changesFrom({WillEnterBackground, FocusLost, DidEnterForeground, FocusGained, FocusLost}),
      (Changes{FrontChange::Deactivated, FrontChange::Activated, FrontChange::Deactivated}));
}

SDL_Event windowEvent(Uint8 which) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = which;
  return e;
}

TEST(FrontSignalOf, ReadsTheSignalsSdlCarries) {
  EXPECT_EQ(frontSignalOf(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), FocusLost);
  EXPECT_EQ(frontSignalOf(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)), FocusGained);
  EXPECT_EQ(frontSignalOf(windowEvent(SDL_WINDOWEVENT_MINIMIZED)), Minimised);
  EXPECT_EQ(frontSignalOf(windowEvent(SDL_WINDOWEVENT_RESTORED)), Restored);
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  EXPECT_EQ(frontSignalOf(background), WillEnterBackground);
  SDL_Event foreground{};
  foreground.type = SDL_APP_DIDENTERFOREGROUND;
  EXPECT_EQ(frontSignalOf(foreground), DidEnterForeground);
}

TEST(FrontSignalOf, IgnoresEventsThatSayNothingAboutTheFront) {
  EXPECT_EQ(frontSignalOf(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)), std::nullopt);
  EXPECT_EQ(frontSignalOf(windowEvent(SDL_WINDOWEVENT_LEAVE)), std::nullopt);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  EXPECT_EQ(frontSignalOf(motion), std::nullopt);
}

}  // namespace
}  // namespace latchkey
