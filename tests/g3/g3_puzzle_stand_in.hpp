// A G3 game on a small stand-in library holding the scenes of its click puzzles and its two
// mini-puzzles, and the two close-ups the mini-puzzles lead back to. Every clip the puzzles
// touch sits apart from the others, so that a touch at its centre reaches it alone; input is
// given through the stage's pointer, as a player gives it.
#pragma once

#include <string>
#include <vector>

#include "games/g3/g3_game.hpp"
#include "tests/support/game_on_stage.hpp"

namespace latchkey::testing {

inline const char* kSkip61Page = "https://latchkey.games/play.php?id=95";
inline const char* kSkip62Page = "https://latchkey.games/play.php?id=96";

// A click puzzle's scene in the stand-in: its clip, number of buttons and the objects its
// end action offers.
struct StandInClickPuzzle {
  const char* scene;
  const char* clip;
  int buttons;
  std::vector<const char*> objects;
};

inline const std::vector<StandInClickPuzzle>& standInClickPuzzles() {
  static const std::vector<StandInClickPuzzle> puzzles{
      {"zoom23", "zm23", 5, {"obj23"}},          {"zoom25", "zm25", 2, {"obj24"}},
      {"zoom26", "zm26", 2, {"obj25"}},          {"zoom28", "zm28", 16, {"obj27"}},
      {"zoom30", "zm30", 9, {"obj28", "obj29"}}, {"zoom36", "zm36", 4, {"obj35"}},
  };
  return puzzles;
}

// Where node k of the line-tracing figure stands: a 3 by 3 grid, row by row.
inline Point figureNode(int k) {
  return {250.0 + 120 * ((k - 1) % 3), 40.0 + 120 * ((k - 1) / 3)};
}

// The library, written out as JSON.
namespace puzzle_library {

inline std::string child(const std::string& name, const std::string& symbol, double x, double y,
                         const std::string& frames = {}) {
  return "{\"child\": \"" + name + "\", \"symbol\": \"" + symbol +
         "\", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
         (frames.empty() ? "" : ", \"frames\": " + frames) + "}";
}

inline std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

inline std::string standInLibrary() {
  std::vector<std::string> symbols{
      R"("Box": {"hitArea": [0, 0, 30, 30]})",
      R"("Button2": {"frames": 2, "hitArea": [0, 0, 30, 30]})",
      R"("Line": {"frames": 2})",
      R"("Meter": {"frames": 60})",
      R"("SkipPanel": {"frames": 2, "layers": [)" +
          joined({child("txt1", "Box", 300, 200, "2"), child("btn1", "Box", 300, 350, "2"),
                  child("btn2", "Box", 400, 350, "2")}) +
          "]}",
  };
  std::vector<std::string> scenes;  // gameMc's frames 2, 3, ... in this order
  std::vector<std::string> layers;
  auto onScene = [&](const std::string& label, const std::vector<std::string>& children) {
    scenes.push_back(label);
    std::string frame = std::to_string(scenes.size() + 1);
    for (const std::string& c : children) {
      std::string placed = c;
      placed.insert(placed.size() - 1, ", \"frames\": " + frame);
      layers.push_back(placed);
    }
  };

  // A scene clip rests on frame 1, plays its closing part from frame 3 and ends on frame 6.
  for (const StandInClickPuzzle& p : standInClickPuzzles()) {
    std::vector<std::string> parts;
    for (int n = 1; n <= p.buttons; ++n)
      parts.push_back(child("q" + std::to_string(n), "Button2", 20 + 45.0 * (n - 1), 20));
    for (std::size_t k = 0; k < p.objects.size(); ++k)
      parts.push_back(child(p.objects[k], "Box", 100 + 60.0 * double(k), 120, "6"));
    std::string symbol = std::string("Clip_") + p.clip;
    symbols.push_back("\"" + symbol + "\": {\"frames\": 6, \"layers\": [" + joined(parts) + "]}");
    onScene(p.scene, {child(p.clip, symbol, 0, 100), child("loadMc1", "Meter", 0, 400)});
  }

  std::vector<std::string> frameButtons{
      child("mcSkip", "SkipPanel", 0, 0), child("skip_btn", "Box", 20, 440),
      child("reset_btn", "Box", 80, 440), child("hint_btn", "Button2", 140, 440)};
  std::vector<std::string> figure;
  for (int k = 1; k <= 9; ++k)
    figure.push_back(child("i" + std::to_string(k), "Node", figureNode(k).x, figureNode(k).y));
  for (int k = 1; k <= 18; ++k) figure.push_back(child("l" + std::to_string(k), "Line", 0, 0));
  symbols.push_back(R"("Node": {"frames": 2, "hitArea": [0, 0, 30, 30]})");
  symbols.push_back(R"("Figure": {"layers": [)" + joined(figure) + "]}");
  std::vector<std::string> order;
  for (int n = 1; n <= 9; ++n)
    order.push_back(child("q" + std::to_string(n), "Button2", 100 + 60.0 * (n - 1), 200));
  order.push_back(child("l1", "Line", 400, 100));
  symbols.push_back(R"("Order": {"layers": [)" + joined(order) + "]}");

  std::vector<std::string> zoom61 = frameButtons;
  zoom61.push_back(child("puzz61", "Figure", 0, 0));
  onScene("zoom61", zoom61);
  std::vector<std::string> zoom62 = frameButtons;
  zoom62.push_back(child("puzz62", "Order", 0, 0));
  onScene("zoom62", zoom62);

  // The two finales wait on frame 2 and close from frame 4; zm16 fills its parts first.
  symbols.push_back(R"("Finale10": {"frames": 6, "layers": [)" +
                    child("obj12", "Box", 100, 100, "6") + "]}");
  symbols.push_back(
      R"("Finale16": {"frames": 6, "layers": [)" +
      joined({child("i1", "Box", 0, 0), child("i2", "Box", 40, 0), child("i3", "Box", 80, 0),
              child("i4", "Box", 120, 0), child("obj19", "Box", 100, 100, "6")}) +
      "]}");
  onScene("zoom10", {child("zm10", "Finale10", 0, 100)});
  onScene("zoom16", {child("zm16", "Finale16", 0, 100)});

  std::vector<std::string> labels;
  for (std::size_t k = 0; k < scenes.size(); ++k)
    labels.push_back("\"" + scenes[k] + "\": " + std::to_string(k + 2));
  symbols.push_back("\"gameMc\": {\"frames\": " + std::to_string(scenes.size() + 1) +
                    ", \"labels\": {" + joined(labels) + "}, \"layers\": [" + joined(layers) +
                    "]}");
  return "{\"format\": 1, \"symbols\": {" + joined(symbols) + "}}";
}

}  // namespace puzzle_library

class G3PuzzleStandIn : public GameOnStage<g3::G3Game> {
 public:
  G3PuzzleStandIn()
      : GameOnStage(puzzle_library::standInLibrary(), skipLinkSettings(kSkip61Page, kSkip62Page)) {}

  // A press and release at the clip's centre: a touch if it reaches the clip.
  void touch(const Clip* clip) { tapAt(centre(*clip)); }
  void touch(std::string_view path) { touch(find(path)); }
  void wait(double ms) { scheduler.advanceBy(ms); }
};

}  // namespace latchkey::testing
