// A G1 game on G1's real art and settings, on a stage of its own.
#pragma once

#include <string>

#include "games/g1/g1_game.hpp"
#include "tests/support/game_on_real_art.hpp"

namespace latchkey::testing {

inline const Library& g1RealLibrary() {
  return realArtLibrary("g1");
}

class G1OnRealArt : public GameOnRealArt<g1::G1Game> {
 public:
  G1OnRealArt() : GameOnRealArt("g1") {}

  // Item `frame` flown into the bar as its own pickup gives it, landed.
  void give(int frame) { GameOnStage::give(frame, "puzzle" + std::to_string(frame)); }

  // Presses at the centre of `from`, moves the pointer to `to` and lets go there.
  void drag(const Clip& from, Point to) { dragFrom(centre(from), to); }
};

}  // namespace latchkey::testing
