#include "games/g1/g1_art_names.hpp"

#include "games/g1/g1_config.hpp"
#include "games/g1/g1_tables.hpp"

namespace latchkey::g1 {
namespace {

// Inspect views and close-ups holding each scene clip; rooms are added from their tables.
const std::vector<std::pair<std::string, std::string>> kClipScenes{
    {"zm2_mc", "zoom2"},   {"zm3_mc", "zoom3"},   {"zm4_mc", "zoom4"},   {"zm9_mc", "zoom9"},
    {"zm10_mc", "zoom10"}, {"zm11_mc", "zoom11"}, {"zm12_mc", "zoom12"}, {"zm14_mc", "zoom14"},
    {"zm16_mc", "zoom16"}, {"zm18_mc", "zoom18"}, {"zm20_mc", "zoom20"}, {"zm21_mc", "zoom21"},
    {"zm25_mc", "zoom25"}, {"zm27_mc", "zoom27"}, {"zm29_mc", "zoom29"}, {"zm34_mc", "zoom34"},
    {"zm36_mc", "zoom36"}, {"zm39_mc", "zoom39"}, {"in3_mc", "iner3"},   {"in4_mc", "iner4"},
    {"in5_mc", "iner5"},   {"in6_mc", "iner6"},
};

// Where a free object lies: the close-up that gives item K.
const std::vector<std::pair<int, std::string>> kFreeObjectScenes{
    {1, "zoom1"},   {5, "zoom5"},   {6, "zoom6"},   {7, "zoom7"},   {8, "zoom8"},
    {13, "zoom13"}, {16, "zoom17"}, {18, "zoom19"}, {21, "zoom22"}, {22, "zoom23"},
    {23, "zoom24"}, {25, "zoom26"}, {27, "zoom28"}, {30, "zoom31"}, {31, "zoom32"},
    {32, "zoom33"}, {34, "zoom35"}, {36, "zoom37"}, {37, "zoom38"},
};

std::vector<ArtName> build() {
  engine::ArtNameList names({
      .scenes = g1Scenes(),
      .rooms = engine::roomArtOf(g1Rooms()),
      .clipScenes = kClipScenes,
      .freeObjectScenes = kFreeObjectScenes,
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
  static const std::vector<ArtName> names = build();
  return names;
}

}  // namespace latchkey::g1
