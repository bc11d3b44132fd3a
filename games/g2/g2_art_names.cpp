#include "games/g2/g2_art_names.hpp"

#include "games/g2/g2_config.hpp"
#include "games/g2/g2_tables.hpp"

namespace latchkey::g2 {
namespace {

// Where a free object lies: the close-up that gives item K.
const std::vector<std::pair<int, std::string>> kFreeObjectScenes{
    {1, "zoom1"},   {2, "zoom2"},   {5, "zoom7"},   {8, "zoom10"},  {9, "zoom11"},
    {10, "zoom12"}, {13, "zoom15"}, {16, "zoom19"}, {17, "zoom20"}, {18, "zoom21"},
    {19, "zoom22"}, {20, "zoom23"}, {25, "zoom30"},
};

constexpr int kTurningTiles = 36;
constexpr int kBoardCells = 60;
constexpr int kDirections = 4;

std::vector<ArtName> build() {
  engine::ArtNameList names({
      .scenes = g2Scenes(),
      .rooms = engine::roomArtOf(g2Rooms()),
      .clipScenes = g2ClipScenes(),
      .freeObjectScenes = kFreeObjectScenes,
      .pickups = g2Pickups(),
      .dropRules = g2DropRules(),
      .dialLocks = g2DialLocks(),
      .clickMoves = g2ClickMoves(),
      .clickPuzzles = g2ClickPuzzles(),
      .collectionViews = g2CollectionViews(),
  });

  using engine::numberedName;
  names.add("zoom61", "puzz61");
  for (int k = 1; k <= kTurningTiles; ++k) names.add("zoom61", numberedName("puzz61.n", k));
  names.add("zoom62", "puzz62");
  for (int k = 1; k <= kBoardCells; ++k) names.add("zoom62", numberedName("puzz62.q", k));
  for (int d = 1; d <= kDirections; ++d) names.add("zoom62", numberedName("puzz62.h", d));
  return names.names();
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& g2ClipScenes() {
  static const std::vector<std::pair<std::string, std::string>> scenes{
      {"zm4_mc", "zoom4"},   {"zm6_mc", "zoom6"},   {"zm8_mc", "zoom8"},   {"zm9_mc", "zoom9"},
      {"zm13_mc", "zoom13"}, {"zm14_mc", "zoom14"}, {"zm16_mc", "zoom16"}, {"zm18_mc", "zoom18"},
      {"zm24_mc", "zoom24"}, {"zm26_mc", "zoom26"}, {"zm27_mc", "zoom27"}, {"zm29_mc", "zoom29"},
      {"zm32_mc", "zoom32"}, {"zm33_mc", "zoom33"}, {"in1_mc", "iner1"},
  };
  return scenes;
}

const std::vector<ArtName>& g2ArtNames() {
  static const std::vector<ArtName> names = build();
  return names;
}

}  // namespace latchkey::g2
