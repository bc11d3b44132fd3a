/*
 * Builds G3's list of art names on the first call of g3ArtNames and returns the same vector by
 * reference from then on. Most of the work is handed to the engine's list, which is fed the rule
 * tables; the torn clue and the two mini-puzzles are added by hand, so a part renamed in their
 * code must be renamed here too.
 */
#include "games/g3/g3_art_names.hpp"

#include "games/g3/g3_config.hpp"
#include "games/g3/g3_tables.hpp"

namespace latchkey::g3 {
namespace {

std::vector<ArtName> build() {
  engine::ArtNameList names({
      .scenes = g3Scenes(),
      .rooms = engine::roomArtOf(g3Rooms()),
      .clipScenes = g3ClipScenes(),
      .freeObjectScenes = g3FreeObjectScenes(),
      .pickups = g3Pickups(),
      .dropRules = g3DropRules(),
      .dialLocks = g3DialLocks(),
      .clickMoves = g3ClickMoves(),
      .clickPuzzles = g3ClickPuzzles(),
      .collectionViews = {},
  });
  // iner6Handler shows or hides i1 and i2 separately, so each half needs its own entry beside the
  // parent.
  names.add("iner6", "in6");
  names.add("iner6", "in6.i1");
  names.add("iner6", "in6.i2");

  using engine::numberedName;
  for (const char* scene : {"zoom61", "zoom62"})
    for (const char* path : {"skip_btn", "reset_btn", "hint_btn", "mcSkip", "mcSkip.txt1",
                             "mcSkip.btn1", "mcSkip.btn2"})
      names.add(scene, path);
  names.add("zoom61", "puzz61");
  // kLineNodes and kLines repeat the 9 and 18 that the line-tracing code holds as its own
  // constants; the two places must change together.
  for (int k = 1; k <= kLineNodes; ++k) names.add("zoom61", numberedName("puzz61.i", k));
  for (int k = 1; k <= kLines; ++k) names.add("zoom61", numberedName("puzz61.l", k));
  names.add("zoom62", "puzz62");
  for (int k = 1; k <= kOrderButtons; ++k) names.add("zoom62", numberedName("puzz62.q", k));
  names.add("zoom62", "puzz62.l1");
  return names.names();
}

}  // namespace

const std::vector<ArtName>& g3ArtNames() {
  static const std::vector<ArtName> names = build();
  return names;
}

}  // namespace latchkey::g3
