#include "app/explore_shrink.hpp"

namespace latchkey {
namespace {

// "explore:12: tap zoom3 1.0 2.0: what went wrong" -> "what went wrong". The explorer's
// lines never hold ": " themselves.
std::string withoutLine(const std::string& message) {
  std::size_t first = message.find(": ");
  if (first == std::string::npos) return message;
  std::size_t second = message.find(": ", first + 2);
  return second == std::string::npos ? message.substr(first + 2) : message.substr(second + 2);
}

}  // namespace

bool sameFault(const ExploreFault& a, const ExploreFault& b) {
  if (a.invariant != b.invariant) return false;
  if (a.invariant == "step" || a.invariant == "finish")
    return withoutLine(a.message) == withoutLine(b.message);
  // How long input stayed locked depends on the waits that are left.
  return a.invariant == "unlocked" || a.message == b.message;
}

std::vector<std::string> shrinkFailure(std::vector<std::string> lines, const ExploreFault& fault,
                                       const Replay& replay, std::chrono::seconds budget) {
  auto deadline = std::chrono::steady_clock::now() + budget;
  auto stillFails = [&](std::vector<std::string>& candidate) {
    ReplayResult result = replay(candidate);
    if (!result || !sameFault(result->second, fault)) return false;
    candidate.resize(result->first + 1);
    return true;
  };
  for (std::size_t chunk = std::max<std::size_t>(1, lines.size() / 2); chunk >= 1; chunk /= 2) {
    for (std::size_t start = 0; start < lines.size();) {
      if (std::chrono::steady_clock::now() > deadline) return lines;
      std::vector<std::string> candidate(lines.begin(), lines.begin() + long(start));
      std::size_t end = std::min(lines.size(), start + chunk);
      candidate.insert(candidate.end(), lines.begin() + long(end), lines.end());
      if (!candidate.empty() && stillFails(candidate))
        lines = std::move(candidate);
      else
        start += chunk;
    }
    if (chunk == 1) break;
  }
  return lines;
}

}  // namespace latchkey
