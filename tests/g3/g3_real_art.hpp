// A G3 game on G3's real art and settings, on a stage of its own.
#pragma once

#include "games/g3/g3_game.hpp"
#include "tests/support/game_on_real_art.hpp"

namespace latchkey::testing {

inline const Library& g3RealLibrary() {
  return realArtLibrary("g3");
}

class G3OnRealArt : public GameOnRealArt<g3::G3Game> {
 public:
  G3OnRealArt() : GameOnRealArt("g3") {}
};

}  // namespace latchkey::testing
