/*
 * Collects the names G2 expects to find in its art, once, on first request. Most come from the
 * rule tables, so a new row there is covered without a change here. The boards of "zoom61" and
 * "zoom62" have no such table, and their parts are added by hand.
 */
#include "games/g2/g2_art_names.hpp"

#include "games/g2/g2_config.hpp"
#include "games/g2/g2_tables.hpp"

namespace latchkey::g2 {
namespace {

constexpr int kTurningTiles = 36;
constexpr int kBoardCells = 60;
constexpr int kDirections = 4;

std::vector<ArtName> build() {
  engine::ArtNameList names({
      .scenes = g2Scenes(),
      .rooms = engine::roomArtOf(g2Rooms()),
      .clipScenes = g2ClipScenes(),
      .freeObjectScenes = g2FreeObjectScenes(),
      .pickups = g2Pickups(),
      .dropRules = g2DropRules(),
      .dialLocks = g2DialLocks(),
      .clickMoves = g2ClickMoves(),
      .clickPuzzles = g2ClickPuzzles(),
      .collectionViews = g2CollectionViews(),
  });

  using engine::numberedName;
  names.add("zoom61", "puzz61");
  // Parts are numbered from 1 and the limit is included, so this adds 36 names, ending with tile
  // 36.
  for (int k = 1; k <= kTurningTiles; ++k) names.add("zoom61", numberedName("puzz61.n", k));
  names.add("zoom62", "puzz62");
  for (int k = 1; k <= kBoardCells; ++k) names.add("zoom62", numberedName("puzz62.q", k));
  for (int d = 1; d <= kDirections; ++d) names.add("zoom62", numberedName("puzz62.h", d));
  return names.names();
}

}  // namespace

const std::vector<ArtName>& g2ArtNames() {
  static const std::vector<ArtName> names = build();
  return names;
}

}  // namespace latchkey::g2
