/*
 * Tries the shrinking of failing scripts on made-up runs, without opening the app. A run takes the
 * lines and gives back the index of the line that broke with its fault, or nothing when it ends
 * clean. shrinkFailure is handed such a run and the fault to preserve, and must return fewer lines
 * that still show it. The last test sets out when two faults count as the same one.
 */
#include "app/explore_shrink.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace latchkey {
namespace {

using Lines = std::vector<std::string>;

// A run that breaks once both "tap a" and a later "tap b" have happened, at the "tap b".
ReplayResult breaksAfterAThenB(const Lines& lines, int& replays) {
  // The search for "tap b" starts at "tap a", so the order matters, but the index returned counts
  // from the first line.
  ++replays;
  auto a = std::find(lines.begin(), lines.end(), "tap a 1 1");
  if (a == lines.end()) return std::nullopt;
  auto b = std::find(a, lines.end(), "tap b 2 2");
  if (b == lines.end()) return std::nullopt;
  return std::pair{std::size_t(b - lines.begin()), ExploreFault{"consistent", "broken", ""}};
}

TEST(ExploreShrink, KeepsOnlyTheEventsTheFaultNeedsAndEndsWhereItBreaks) {
  // Makes 83 lines: "tap a" at index 40, "tap b" at 81 where the run breaks, and one wait after
  // it.
  Lines lines;
  for (int i = 0; i < 40; ++i) lines.push_back("wait " + std::to_string(i));
  lines.push_back("tap a 1 1");
  for (int i = 0; i < 40; ++i) lines.push_back(i % 2 ? "tap c 3 3" : "scroll 0.5");
  lines.push_back("tap b 2 2");
  lines.push_back("wait 99");  // after the fault: a replay ends before it
  int replays = 0;
  Lines shrunk = shrinkFailure(
      lines, {"consistent", "broken", ""},
      [&](const Lines& l) { return breaksAfterAThenB(l, replays); }, std::chrono::seconds(60));
  EXPECT_EQ(shrunk, (Lines{"tap a 1 1", "tap b 2 2"}));
  // Trying the 83 lines one by one would take more replays than this allows.
  EXPECT_LT(replays, 60) << "whole kinds of event go at once";
}

// Dropping "tap a" leaves the same fault, so it goes. Dropping "wait 5" turns the fault into
// "unlocked", so the wait has to stay although the run would still break without it.
TEST(ExploreShrink, AnotherFaultOnTheWayDoesNotCount) {
  Lines lines{"tap a 1 1", "wait 5", "tap b 2 2"};
  Lines shrunk = shrinkFailure(
      lines, {"consistent", "broken", ""},
      [](const Lines& l) -> ReplayResult {
        auto b = std::find(l.begin(), l.end(), "tap b 2 2");
        if (b == l.end()) return std::nullopt;
        // Without the wait another rule breaks: that is a different finding.
        if (std::find(l.begin(), l.end(), "wait 5") == l.end())
          return std::pair{std::size_t(0), ExploreFault{"unlocked", "locked", ""}};
        return std::pair{std::size_t(b - l.begin()), ExploreFault{"consistent", "broken", ""}};
      },
      std::chrono::seconds(60));
  EXPECT_EQ(shrunk, (Lines{"wait 5", "tap b 2 2"}));
}

TEST(ExploreShrink, StepFaultsAreTheSameWhateverLineTheyCameFrom) {
  // Script line and event differ here, and only the closing "boom" agrees.
  EXPECT_TRUE(sameFault({"step", "explore:3: tap x 1 1: boom", ""},
                        {"step", "explore:90: tap y 2 2: boom", ""}));
  EXPECT_FALSE(sameFault({"step", "explore:3: tap x 1 1: boom", ""},
                         {"step", "explore:3: tap x 1 1: bang", ""}));
  // For "consistent" the message tells findings apart; for "unlocked" the time in it does not
  // matter.
  EXPECT_FALSE(sameFault({"consistent", "slot 1", ""}, {"consistent", "slot 2", ""}));
  EXPECT_TRUE(sameFault({"unlocked", "after 5000 ms", ""}, {"unlocked", "after 9000 ms", ""}));
}

}  // namespace
}  // namespace latchkey
