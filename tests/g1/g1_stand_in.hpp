// A G1 game on a small stand-in library: a handful of scenes with just the clips the flows
// under test need, a store in a temporary folder and recording sound and browser.
#pragma once

#include <string>

#include "games/g1/g1_game.hpp"
#include "tests/support/game_on_stage.hpp"

namespace latchkey::testing {

// gameMc: 2 "main2", 3 "zoom10", 4 "zoom25", 5 "zoom61", 6 "zoom4", 7 "iner2".
inline const char* kStandInLibrary = R"({
  "format": 1,
  "symbols": {
    "Box": {"hitArea": [0, 0, 40, 40]},
    "Button2": {"frames": 2, "hitArea": [0, 0, 40, 40]},
    "Dial": {"frames": 10, "hitArea": [0, 0, 40, 40]},
    "Cell": {"frames": 17, "hitArea": [0, 0, 40, 40]},
    "Meter": {"frames": 14},
    "LockClip": {"frames": 6, "labels": {"a1": 2}, "layers": [
      {"child": "q1", "symbol": "Dial", "frames": 1, "x": 0},
      {"child": "q2", "symbol": "Dial", "frames": 1, "x": 50},
      {"child": "q3", "symbol": "Dial", "frames": 1, "x": 100},
      {"child": "q4", "symbol": "Dial", "frames": 1, "x": 150},
      {"child": "q5", "symbol": "Dial", "frames": 1, "x": 200},
      {"child": "obj10", "symbol": "Box", "frames": 6}]},
    "ClickPuzzleClip": {"frames": 6, "layers": [
      {"child": "q1", "symbol": "Button2", "frames": 1},
      {"child": "q2", "symbol": "Button2", "frames": 1},
      {"child": "q3", "symbol": "Button2", "frames": 1},
      {"child": "q4", "symbol": "Button2", "frames": 1},
      {"child": "q5", "symbol": "Button2", "frames": 1},
      {"child": "q6", "symbol": "Button2", "frames": 1},
      {"child": "obj4", "symbol": "Box", "frames": 6}]},
    "FinaleClip": {"frames": 6, "layers": [
      {"child": "i1", "symbol": "Box", "frames": [1, 2]},
      {"child": "i2", "symbol": "Box", "frames": [1, 2]},
      {"child": "i3", "symbol": "Box", "frames": [1, 2]},
      {"child": "i4", "symbol": "Box", "frames": [1, 2]},
      {"child": "obj24", "symbol": "Box", "frames": 6}]},
    "SkipPanel": {"frames": 2, "layers": [
      {"child": "txt1", "symbol": "Box", "frames": 2},
      {"child": "btn1", "symbol": "Box", "frames": 2},
      {"child": "btn2", "symbol": "Box", "frames": 2}]},
    "Grid": {"layers": [GRID_CELLS]},
    "gameMc": {"frames": 7,
      "labels": {"main2": 2, "zoom10": 3, "zoom25": 4, "zoom61": 5, "zoom4": 6, "iner2": 7},
      "layers": [
        {"child": "zoom25", "symbol": "Box", "frames": 2},
        {"child": "zoom10", "symbol": "Box", "frames": 2},
        {"child": "zoom13", "symbol": "Box", "frames": 2},
        {"child": "obj13", "symbol": "Box", "frames": 2},
        {"child": "zm25_mc", "symbol": "FinaleClip", "frames": 2},
        {"child": "zm10_mc", "symbol": "LockClip", "frames": 2},
        {"child": "zm10_mc", "symbol": "LockClip", "frames": 3},
        {"child": "lock1", "symbol": "Button2", "frames": 3, "y": 100},
        {"child": "zm25_mc", "symbol": "FinaleClip", "frames": 4},
        {"child": "mcSkip", "symbol": "SkipPanel", "frames": 5},
        {"child": "skip_btn", "symbol": "Box", "frames": 5, "y": 440},
        {"child": "reset_btn", "symbol": "Box", "frames": 5, "x": 50, "y": 440},
        {"child": "hint_btn", "symbol": "Button2", "frames": 5, "x": 100, "y": 440},
        {"child": "puzz61", "symbol": "Grid", "frames": 5},
        {"child": "z61Dmc", "symbol": "Cell", "frames": 5, "x": -150},
        {"child": "zm4_mc", "symbol": "ClickPuzzleClip", "frames": 6},
        {"child": "loadMc1", "symbol": "Meter", "frames": 6, "y": 200},
        {"child": "i1", "symbol": "Box", "frames": 7},
        {"child": "i2", "symbol": "Box", "frames": 7},
        {"child": "i3", "symbol": "Box", "frames": 7},
        {"child": "i4", "symbol": "Box", "frames": 7},
        {"child": "i5", "symbol": "Box", "frames": 7}]}
  }
})";

// Tray cell k at (trayCell(k)), board cell k on a 4 by 4 grid at (boardCell(k)).
inline Point trayCell(int k) {
  // Spacing is 45 for a 40 wide hit area, so neighbouring cells stay 5 apart and a drop touches
  // one cell at a time. Cell 1 starts at x 10 and cell 16 at 10 + 45 * 15 = 685. The whole row
  // lies at y 300, below the last board row, which ends at 210.
  return {10.0 + 45 * (k - 1), 300};
}
inline Point boardCell(int k) {
  // The division must stay in whole numbers: it turns k into a row, while the remainder gives the
  // column. Cell 6 has k - 1 = 5, so column 1 and row 1, which is (450, 70); cell 16 lands at
  // (550, 170). A step of 50 leaves 10 between the 40 wide cells.
  return {400.0 + 50 * ((k - 1) % 4), 20.0 + 50 * ((k - 1) / 4)};
}

// Writes the 32 grid cells in a loop and puts them into a copy of the JSON text. The constant by
// itself does not parse, because GRID_CELLS stands there as a bare word, so a test has to go
// through this function to get a usable library.
inline std::string standInLibrary() {
  std::string cells;
  for (int k = 1; k <= 16; ++k) {
    // Both rows share the symbol and the numbering: "i" names the tray cell and "h" the board cell
    // with the same k. The game finds the cells by these names.
    for (auto [row, at] : {std::pair{'i', trayCell(k)}, std::pair{'h', boardCell(k)}}) {
      // JSON allows no trailing comma, so the comma goes in front of each entry but the first.
      if (!cells.empty()) cells += ",";
      // The letter is made a string first, since adding a char to a string literal would move the
      // pointer instead of joining text. The positions come out with six decimals, such as
      // 10.000000, which JSON reads as plain numbers.
      cells += "{\"child\": \"" + std::string(1, row) + std::to_string(k) +
               "\", \"symbol\": \"Cell\", \"x\": " + std::to_string(at.x) +
               ", \"y\": " + std::to_string(at.y) + "}";
    }
  }
  std::string json = kStandInLibrary;
  // The 10 is the length of the word GRID_CELLS and must change with it. If the word were gone
  // from the constant, find would return npos and replace would throw std::out_of_range, so a
  // broken template is noticed here and not as an empty grid.
  json.replace(json.find("GRID_CELLS"), 10, cells);
  return json;
}

// Each instance builds its own library text and hands it to the base class along with two
// different skip links, so no test shares a stage with another.
class G1StandIn : public GameOnStage<g1::G1Game> {
 public:
  G1StandIn()
      : GameOnStage(standInLibrary(), skipLinkSettings("https://latchkey.games/play.php?id=97",
                                                       "https://latchkey.games/play.php?id=102")) {}
};

}  // namespace latchkey::testing
