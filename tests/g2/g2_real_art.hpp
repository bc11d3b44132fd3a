// A G2 game on G2's real art and settings, on a stage of its own.
#pragma once

#include "games/g2/g2_game.hpp"
#include "tests/support/game_on_real_art.hpp"

namespace latchkey::testing {

inline const Library& g2RealLibrary() {
  return realArtLibrary("g2");
}

class G2OnRealArt : public GameOnRealArt<g2::G2Game> {
 public:
  G2OnRealArt() : GameOnRealArt("g2") {}
};

}  // namespace latchkey::testing
