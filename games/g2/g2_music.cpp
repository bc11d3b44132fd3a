// The music of the cellar by the sea: waves breaking and drawing back under a slow rocking
// tune in D dorian. Twenty-four bars of three beats; a harp rocks through each chord as a
// boat does, a flute sings a long line that rises in its second half and settles again,
// and three layers of surf, out of step with each other, never break the same way twice.
#include <array>
#include <string>

#include "games/g2/g2_config.hpp"
#include "platform/sound/timbres.hpp"

namespace latchkey::g2 {
namespace {

struct Chord {
  const char* root;  // for the bass
  const char* rock;  // the harp's six notes of a bar
  const char* held;  // the pad's chord
};

// Each chord lasts two bars.
constexpr std::array<Chord, 12> kChords = {{
    {"D2", "D3 A3 D4 F4 D4 A3", "D3+A3+D4+F4"},
    {"C2", "C3 G3 C4 E4 C4 G3", "C3+G3+C4+E4"},
    {"Bb1", "Bb2 F3 Bb3 D4 A3 F3", "Bb2+F3+A3+D4"},
    {"C2", "C3 G3 C4 E4 G4 E4", "C3+G3+C4+E4"},
    {"D2", "D3 A3 D4 F4 A4 F4", "D3+A3+D4+F4"},
    {"F2", "F2 C3 F3 A3 C4 A3", "F3+A3+C4+F4"},
    {"G1", "G2 D3 G3 B3 D4 B3", "G3+B3+D4+G4"},
    {"A1", "A2 E3 A3 C#4 E4 C#4", "A3+C#4+E4+A4"},
    {"Bb1", "Bb2 F3 Bb3 D4 F4 D4", "Bb2+F3+Bb3+D4"},
    {"F2", "F2 C3 F3 A3 C4 A3", "F3+A3+C4+F4"},
    {"G1", "G2 D3 G3 B3 D4 G4", "G3+B3+D4+G4"},
    {"A1", "A2 E3 A3 D4 E4 D4", "A3+D4+E4+A4"},
}};

}  // namespace

Score g2Music() {
  Score score{72, 72, {}, {}, 0.4};
  std::string bass;
  std::string harp;
  std::string pad;
  for (const Chord& chord : kChords) {
    bass += std::string(chord.root) + ":3@0.8 " + chord.root + ":3@0.65 ";
    harp += std::string(chord.rock) + " " + chord.rock + " ";
    pad += std::string(chord.held) + ":6 ";
  }
  score.parts.push_back({"bass", timbres::softBass(), 0.5, parseNotes(bass)});
  score.parts.push_back({"harp", timbres::harp(), 0.16, parseNotes(":0.5@0.6 " + harp)});
  score.parts.push_back({"pad", timbres::pad(), 0.2, parseNotes(pad)});
  score.parts.push_back({"flute", timbres::flute(), 0.5,
                         parseNotes("-:3 | -:1 A4:1@0.7 D5 | E5:2@0.8 G5:1 | E5:3 |"
                                    "D5:2@0.75 C5:1 | Bb4:1 A4 G4 | A4:2@0.7 G4:1 | E4:3 |"
                                    "F4:1@0.75 A4 D5 | F5:2@0.85 E5:1 | C5:3@0.75 | A4:1 C5 F5 |"
                                    "G5:2@0.9 F5:1 | D5:2@0.8 B4:1 | C#5:3 | E5:2 -:1 |"
                                    "F5:2@0.85 D5:1 | Bb4:3@0.75 | C5:1@0.7 A4 F4 | A4:2 C5:1 |"
                                    "B4:2@0.75 D5:1 | G5:1.5@0.85 F5:0.5 E5:1 | D5:3@0.7 | -:3")});
  // The surf: a long swell, a lower draw of the water, and foam that hisses at the crest.
  score.noise.push_back({"swell", 200, 1800, 0.11, 7, 0.85, 2.0, 11});
  score.noise.push_back({"undertow", 90, 450, 0.07, 5, 0.6, 1.0, 23});
  score.noise.push_back({"foam", 2000, 6500, 0.025, 11, 0.9, 3.0, 37});
  return score;
}

}  // namespace latchkey::g2
