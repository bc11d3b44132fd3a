// The music of the lighthouse: the keeper's room at the top of the tower, full of toys, on a
// windy night. A music-box waltz in G, wound up on the shelf, over a soft oom-pah-pah and a
// warm pad; twice round the loop the foghorn calls from below, the sea breaks at the foot
// of the tower, and the wind never stops.
// Thirty-two bars of three beats, in eight phrases: the tune is stated, wanders to E minor,
// darkens for a moment (C minor) and finds its way home.
#include <array>
#include <string>

#include "games/g3/g3_config.hpp"
#include "platform/sound/timbres.hpp"

namespace latchkey::g3 {
namespace {

struct Bar {
  const char* root;   // beat one
  const char* chord;  // beats two and three
  const char* held;   // the pad
};

constexpr std::array<Bar, 32> kBars = {{
    {"G2", "B3+D4", "G3+B3+D4"},       {"D2", "B3+D4", "G3+B3+D4"},   {"C3", "E3+G3", "C3+E3+G3"},
    {"G2", "B3+D4", "G3+B3+D4"},       {"E2", "G3+B3", "E3+G3+B3"},   {"A2", "C4+E4", "A3+C4+E4"},
    {"D2", "F#3+A3", "D3+F#3+A3"},     {"D2", "F#3+C4", "D3+F#3+C4"}, {"G2", "B3+D4", "G3+B3+D4"},
    {"B1", "D#3+A3", "B2+D#3+F#3+A3"}, {"E2", "G3+B3", "E3+G3+B3"},   {"B1", "G3+B3", "E3+G3+B3"},
    {"C3", "E3+G3", "C3+E3+G3"},       {"G2", "B3+D4", "G3+B3+D4"},   {"D2", "A3+C4", "A3+C4+E4"},
    {"D2", "F#3+A3", "D3+F#3+A3"},     {"C3", "E3+G3", "C3+E3+G3"},   {"D3", "F#3+A3", "D3+F#3+A3"},
    {"B1", "D3+F#3", "B2+D3+F#3"},     {"E2", "G3+B3", "E3+G3+B3"},   {"A2", "C4+E4", "A3+C4+E4"},
    {"D2", "F#3+A3", "D3+F#3+A3"},     {"G2", "B3+D4", "G3+B3+D4"},   {"D2", "B3+D4", "G3+B3+D4"},
    {"C3", "E3+G3", "C3+E3+G3"},       {"C3", "Eb3+G3", "C3+Eb3+G3"}, {"G2", "B3+D4", "G3+B3+D4"},
    {"E2", "G3+B3", "E3+G3+B3"},       {"A2", "C4+E4", "A3+C4+E4"},   {"D2", "F#3+C4", "D3+F#3+C4"},
    {"G2", "B3+D4", "G3+B3+D4"},       {"D2", "F#3+A3", "D3+F#3+A3"},
}};

}  // namespace

Score g3Music() {
  Score score{84, 96, {}, {}, 0.4};
  std::string bass;
  std::string chords;
  std::string pad;
  for (const Bar& bar : kBars) {
    bass += std::string(bar.root) + ":1@0.8 -:2 ";
    chords += std::string("-:1 ") + bar.chord + ":1@0.55 " + bar.chord + ":1@0.45 ";
    pad += std::string(bar.held) + ":3 ";
  }
  score.parts.push_back({"bass", timbres::softBass(), 0.45, parseNotes(bass)});
  score.parts.push_back({"chords", timbres::harp(), 0.16, parseNotes(chords)});
  score.parts.push_back({"pad", timbres::pad(), 0.12, parseNotes(pad)});
  score.parts.push_back({"music box", timbres::musicBox(), 0.5,
                         parseNotes("D5:1@0.8 G5 B5 | A5:2 G5:1 | E5:1 G5 C6 | B5:3 |"
                                    "G5:1@0.75 E5 B4 | C5:1 E5 A5 | F#5:2 E5:1 | D5:3 |"
                                    "D5:1@0.8 G5 B5 | A5:2 F#5:1 | G5:1 B5 E6 | B5:3 |"
                                    "E5:1@0.75 G5 C6 | B5:1 G5 D5 | C5:2 E5:1 | D5:3 |"
                                    "G5:2@0.8 E5:1 | F#5:2 D5:1 | D5:1 F#5 B5 | G5:3 |"
                                    "A5:1@0.75 C6 A5 | F#5:1 D5 F#5 | G5:3 | -:3 |"
                                    "E5:2@0.7 G5:1 | Eb5:2 G5:1 | D5:1 B4 G4 | E5:2 B4:1 |"
                                    "C5:1@0.75 E5 A5 | F#5:1 A5 C6 | B5:2 G5:1 | F#5:2 A4:1")});
  score.parts.push_back(
      {"foghorn", timbres::horn(), 0.3, parseNotes("G1:5@0.7 -:43 D2:5@0.6", 24)});
  score.noise.push_back({"wind", 350, 1400, 0.05, 3, 0.75, 1.5, 5});
  score.noise.push_back({"gust", 900, 3000, 0.025, 4, 0.95, 3.0, 13});
  score.noise.push_back({"surf", 150, 1200, 0.04, 9, 0.85, 2.0, 29});
  return score;
}

}  // namespace latchkey::g3
