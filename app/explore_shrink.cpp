#include "app/explore_shrink.hpp"

#include <algorithm>
#include <map>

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

// The command and the clip it touches: "tap zoom3", "wait", "scroll".
std::string kindOf(const std::string& line) {
  std::size_t first = line.find(' ');
  if (first == std::string::npos) return line;
  std::string command = line.substr(0, first);
  if (command == "wait" || command == "scroll") return command;
  return line.substr(0, line.find(' ', first + 1));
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
    // Only a shorter run is progress; anything else would be tried again and again.
    if (candidate.size() >= lines.size()) return false;
    ReplayResult result = replay(candidate);
    if (!result || !sameFault(result->second, fault)) return false;
    candidate.resize(result->first + 1);
    return true;
  };
  // First whole kinds of event at once (every tap on one clip, every scroll): most of a
  // random run is the same few touches over and over, and few of them matter.
  std::map<std::string, std::size_t> kinds;
  for (const std::string& line : lines) ++kinds[kindOf(line)];
  std::vector<std::pair<std::size_t, std::string>> byCount;
  for (const auto& [kind, count] : kinds)
    if (count > 1) byCount.emplace_back(count, kind);
  std::sort(byCount.rbegin(), byCount.rend());
  for (const auto& [count, kind] : byCount) {
    if (std::chrono::steady_clock::now() > deadline) return lines;
    std::vector<std::string> candidate;
    for (const std::string& line : lines)
      if (kindOf(line) != kind) candidate.push_back(line);
    if (!candidate.empty() && stillFails(candidate)) lines = std::move(candidate);
  }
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
