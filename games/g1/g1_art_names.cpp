/*
 * Gathers the names the game looks up in its art. The engine's name list is seeded from the same
 * tables that drive play, then the clips of the two mini-puzzles, which those tables do not
 * supply, are added one by one.
 */
#include "games/g1/g1_art_names.hpp"

#include "games/g1/g1_config.hpp"
#include "games/g1/g1_tables.hpp"

namespace latchkey::g1 {
namespace {

std::vector<ArtName> build() {
  engine::ArtNameList names({
      .scenes = g1Scenes(),
      .rooms = engine::roomArtOf(g1Rooms()),
      .clipScenes = g1ClipScenes(),
      .freeObjectScenes = g1FreeObjectScenes(),
      .pickups = g1Pickups(),
      .dropRules = g1DropRules(),
      .dialLocks = g1DialLocks(),
      .clickMoves = g1ClickMoves(),
      .clickPuzzles = g1ClickPuzzles(),
      .collectionViews = g1CollectionViews(),
  });

  using engine::numberedName;
  names.add("zoom61", "puzz61");
  names.add("zoom61", "z61Dmc");
  // Row i is the tray and row h the board, both counted from 1, matching the names cell() builds
  // in the grid puzzle.
  for (int k = 1; k <= kGridCells; ++k) {
    names.add("zoom61", numberedName("puzz61.i", k));
    names.add("zoom61", numberedName("puzz61.h", k));
  }
  names.add("zoom62", "puzz62");
  for (int k = 1; k <= kJigsawPieces; ++k) {
    names.add("zoom62", numberedName("puzz62.i", k));
    names.add("zoom62", numberedName("puzz62.h", k));
  }
  return names.names();
}

}  // namespace

const std::vector<ArtName>& g1ArtNames() {
  // Built on the first call and kept, so the reference stays valid.
  static const std::vector<ArtName> names = build();
  return names;
}

}  // namespace latchkey::g1
