// Shrinking a failing run: events are dropped as long as a fresh replay of what is left
// still breaks the same rule (a replay that breaks it earlier also ends there): first every
// event of one kind at once, then runs of events in halves, quarters, down to single ones.
// It stops early when its time is up.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/explore_session.hpp"

namespace latchkey {

// Where a replay of the lines broke a rule: the line's index and the fault.
using ReplayResult = std::optional<std::pair<std::size_t, ExploreFault>>;
using Replay = std::function<ReplayResult(const std::vector<std::string>& lines)>;

// Whether two faults are the same finding: the same rule, and the same message (for a
// failing step or a game that cannot be finished, once the line it came from is left out).
bool sameFault(const ExploreFault& a, const ExploreFault& b);

std::vector<std::string> shrinkFailure(std::vector<std::string> lines, const ExploreFault& fault,
                                       const Replay& replay, std::chrono::seconds budget);

}  // namespace latchkey
