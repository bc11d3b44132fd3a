// A G2 game on a small stand-in library for its click puzzles and mini-puzzles: the three
// click-puzzle close-ups with their meter, the clue view "zoom3", the two receptacles that
// lead into and out of the mini-puzzles, and both mini-puzzle scenes. Everything is played
// through the stage with the pointer, so that input locks count.
//
// Board "zoom62" here: cells q1..q60 in 6 rows of 10 (q1 top left, q10 top right), each
// 40 units square and edge to edge; direction 1 is up, 2 right, 3 down, 4 left.
#pragma once

#include <string>

#include "games/g2/g2_game.hpp"
#include "tests/support/game_on_stage.hpp"

namespace latchkey::testing {

inline constexpr double kCellSize = 40;
inline constexpr int kBoardColumns = 10;
inline constexpr Point kBoardOrigin{100, 60};
inline constexpr Point kTilesOrigin{200, 20};
inline constexpr double kTileSpacing = 50;

inline constexpr const char* kSkip61Page = "https://latchkey.games/play.php?id=61";
inline constexpr const char* kSkip62Page = "https://latchkey.games/play.php?id=62";

// gameMc frames: 2 "main2", 3 "main3", 4 "zoom3", 5 "zoom4", 6 "zoom14", 7 "zoom28",
// 8 "zoom29", 9 "zoom16", 10 "zoom33", 11 "zoom61", 12 "zoom62".
inline const char* kG2PuzzleLibrary = R"({
  "format": 1,
  "symbols": {
    "Box": {"hitArea": [0, 0, 40, 40]},
    "Button2": {"frames": 2, "hitArea": [0, 0, 40, 40]},
    "Meter": {"frames": 24},
    "Tile": {"frames": 4, "hitArea": [0, 0, 40, 40]},
    "Marker": {"hitArea": [0, 0, 4, 4]},
    "Cell": {"frames": 5, "hitArea": [0, 0, 40, 40], "layers": [
      {"child": "n1", "symbol": "Marker", "frames": [2, 5], "x": 18, "y": -22},
      {"child": "n2", "symbol": "Marker", "frames": [2, 5], "x": 58, "y": 18},
      {"child": "n3", "symbol": "Marker", "frames": [2, 5], "x": 18, "y": 58},
      {"child": "n4", "symbol": "Marker", "frames": [2, 5], "x": -22, "y": 18}]},
    "Zm4": {"frames": 6, "layers": [BUTTONS_5, {"child": "obj3", "symbol": "Box", "frames": 6}]},
    "Zm14": {"frames": 5, "layers": [BUTTONS_2, {"child": "obj12", "symbol": "Box", "frames": 5}]},
    "Zm29": {"frames": 5, "layers": [BUTTONS_4, {"child": "obj24", "symbol": "Box", "frames": 5}]},
    "Receptacle": {"frames": 6, "layers": [
      {"child": "i1", "symbol": "Box", "frames": [1, 2]},
      {"child": "i2", "symbol": "Box", "frames": [1, 2]},
      {"child": "i3", "symbol": "Box", "frames": [1, 2]},
      {"child": "i4", "symbol": "Box", "frames": [1, 2]}]},
    "Zm16": {"frames": 6, "layers": [
      {"child": "i1", "symbol": "Box", "frames": [1, 2]},
      {"child": "i2", "symbol": "Box", "frames": [1, 2]},
      {"child": "i3", "symbol": "Box", "frames": [1, 2]},
      {"child": "i4", "symbol": "Box", "frames": [1, 2]},
      {"child": "obj14", "symbol": "Box", "frames": 6, "x": 600}]},
    "SkipPanel": {"frames": 2, "layers": [
      {"child": "txt1", "symbol": "Box", "frames": 2, "x": 300, "y": 150},
      {"child": "btn1", "symbol": "Box", "frames": 2, "x": 300, "y": 200},
      {"child": "btn2", "symbol": "Box", "frames": 2, "x": 400, "y": 200}]},
    "Tiles": {"layers": [TILES]},
    "Board": {"layers": [CELLS]},
    "gameMc": {"frames": 12,
      "labels": {"main2": 2, "main3": 3, "zoom3": 4, "zoom4": 5, "zoom14": 6, "zoom28": 7,
                 "zoom29": 8, "zoom16": 9, "zoom33": 10, "zoom61": 11, "zoom62": 12},
      "layers": [
        {"child": "zm4_mc", "symbol": "Zm4", "frames": 5},
        {"child": "zm14_mc", "symbol": "Zm14", "frames": 6},
        {"child": "zm29_mc", "symbol": "Zm29", "frames": 8},
        {"child": "loadMc1", "symbol": "Meter", "frames": [5, 8], "x": 700, "y": 400},
        {"child": "zm16_mc", "symbol": "Zm16", "frames": 9},
        {"child": "zm33_mc", "symbol": "Receptacle", "frames": 10},
        {"child": "puzz61", "symbol": "Tiles", "frames": 11},
        {"child": "puzz62", "symbol": "Board", "frames": 12},
        {"child": "skip_btn", "symbol": "Box", "frames": [11, 12], "x": 0, "y": 440},
        {"child": "reset_btn", "symbol": "Box", "frames": [11, 12], "x": 50, "y": 440},
        {"child": "hint_btn", "symbol": "Button2", "frames": [11, 12], "x": 100, "y": 440},
        {"child": "mcSkip", "symbol": "SkipPanel", "frames": [11, 12]}]}
  }
})";

// Tile `n`k of "zoom61", 6 by 6.
inline Point tileAt(int k) {
  return {kTilesOrigin.x + kTileSpacing * ((k - 1) % 6),
          kTilesOrigin.y + kTileSpacing * ((k - 1) / 6)};
}

// Cell `q`k of "zoom62".
inline Point cellAt(int k) {
  return {kBoardOrigin.x + kCellSize * ((k - 1) % kBoardColumns),
          kBoardOrigin.y + kCellSize * ((k - 1) / kBoardColumns)};
}

inline std::string childLayer(const std::string& name, const std::string& symbol, Point at) {
  return "{\"child\": \"" + name + "\", \"symbol\": \"" + symbol +
         "\", \"x\": " + std::to_string(at.x) + ", \"y\": " + std::to_string(at.y) + "}";
}

inline std::string g2PuzzleLibrary() {
  auto buttons = [](int n) {
    std::string layers;
    for (int k = 1; k <= n; ++k)
      layers += (k > 1 ? "," : "") +
                childLayer("q" + std::to_string(k), "Button2", {100.0 + 50 * (k - 1), 100});
    return layers;
  };
  std::string tiles;
  for (int k = 1; k <= 36; ++k)
    tiles += (k > 1 ? "," : "") + childLayer("n" + std::to_string(k), "Tile", tileAt(k));
  std::string cells;
  for (int k = 1; k <= 60; ++k)
    cells += (k > 1 ? "," : "") + childLayer("q" + std::to_string(k), "Cell", cellAt(k));
  for (int d = 1; d <= 4; ++d)
    cells += "," + childLayer("h" + std::to_string(d), "Button2", {100.0 + 50 * (d - 1), 340});
  std::string json = kG2PuzzleLibrary;
  auto put = [&json](const std::string& marker, const std::string& text) {
    json.replace(json.find(marker), marker.size(), text);
  };
  put("BUTTONS_5", buttons(5));
  put("BUTTONS_2", buttons(2));
  put("BUTTONS_4", buttons(4));
  put("TILES", tiles);
  put("CELLS", cells);
  return json;
}

class G2PuzzleStandIn : public GameOnStage<g2::G2Game> {
 public:
  G2PuzzleStandIn() : GameOnStage(g2PuzzleLibrary(), skipLinkSettings(kSkip61Page, kSkip62Page)) {}

  // A press and release of the pointer at the middle of the clip's box, as a player's tap.
  void tap(const Clip& clip) { tapAt(clip.visibleStageBounds().centre()); }
  void tap(std::string_view path) {
    if (Clip* clip = find(path)) tap(*clip);
  }
};

}  // namespace latchkey::testing
