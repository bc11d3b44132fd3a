// The explorer's random player: from what the stage offers right now it picks one event a
// player could make and writes it as a script line. Taps go to touch targets at their
// points; items are dragged from where the bar shows them onto the scene's drop targets or
// any clip that shows; puzzle pieces and other pressable clips are dragged to where another target
// or a random point lies; the clock runs for up to a few seconds; the bar scrolls; the app goes to
// the background and back, and is closed and opened again. Home and the other games are touch
// targets like any other, touched less often so that play gets somewhere.
#pragma once

#include <random>
#include <set>
#include <string>

namespace latchkey {

class ExploreSession;

class ExploreEvents {
 public:
  explicit ExploreEvents(std::uint64_t seed) : random_(seed) {}

  std::string next(ExploreSession& session);
  // The touch targets tapped so far, as "game scene path".
  const std::set<std::string>& touched() const { return touched_; }

 private:
  std::string tap(ExploreSession& session);
  std::string dragItem(ExploreSession& session);
  std::string dragPiece(ExploreSession& session);
  std::string wait();
  std::string scroll(ExploreSession& session);
  double uniform(double low, double high);
  bool chance(double p) { return uniform(0, 1) < p; }

  std::mt19937_64 random_;
  std::set<std::string> touched_;
};

}  // namespace latchkey
