// The music of the clockmaker's cellar: a workshop under brick vaults where every clock runs.
// A slow tune in D dorian, twenty-four bars of three beats: a harp turns through each chord
// like a wheel, a reed sings a long line that rises in its second half and settles again,
// escapements tick in halves of the beat over the deep tock of a big wheel, and halfway
// round three clocks strike, not quite together. The vault hums under it all.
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
  // A reed: odd partials, as a clarinet's.
  const Timbre reed{{{1, 1}, {3, 0.35}, {5, 0.12}, {7, 0.05}}, 0.08, 0.35, 5, 0.25};
  score.parts.push_back({"reed", reed, 0.45,
                         parseNotes("-:3 | -:1 A4:1@0.7 D5 | E5:2@0.8 G5:1 | E5:3 |"
                                    "D5:2@0.75 C5:1 | Bb4:1 A4 G4 | A4:2@0.7 G4:1 | E4:3 |"
                                    "F4:1@0.75 A4 D5 | F5:2@0.85 E5:1 | C5:3@0.75 | A4:1 C5 F5 |"
                                    "G5:2@0.9 F5:1 | D5:2@0.8 B4:1 | C#5:3 | E5:2 -:1 |"
                                    "F5:2@0.85 D5:1 | Bb4:3@0.75 | C5:1@0.7 A4 F4 | A4:2 C5:1 |"
                                    "B4:2@0.75 D5:1 | G5:1.5@0.85 F5:0.5 E5:1 | D5:3@0.7 | -:3")});
  std::string escapement;
  std::string wheel;
  for (int bar = 0; bar < 24; ++bar) {
    escapement += "A6:0.5@0.6 E6@0.4 A6@0.55 E6@0.4 A6@0.5 E6@0.4 ";
    wheel += bar % 2 == 0 ? "D4:3@0.8 " : "A3:3@0.6 ";
  }
  score.parts.push_back({"escapement", timbres::woodTick(), 0.05, parseNotes(escapement)});
  score.parts.push_back({"wheel", timbres::woodTick(), 0.12, parseNotes(wheel)});
  Timbre bell = timbres::musicBox();
  bell.partials = {{1, 1, 3.0}, {2.4, 0.4, 1.5}, {3.0, 0.25, 1.0}, {4.5, 0.15, 0.6}};
  score.parts.push_back({"clock", bell, 0.22, parseNotes("D5:1.5@0.6 A4 D5:3", 36)});
  score.parts.push_back({"second clock", bell, 0.16, parseNotes("F5:1.5@0.5 C5 F5:3", 37)});
  score.parts.push_back({"third clock", bell, 0.14, parseNotes("A3:2@0.6 D4:2 A3:3", 38.5)});
  score.noise.push_back({"vault", 60, 260, 0.05, 2, 0.5, 1.0, 11});
  return score;
}

}  // namespace latchkey::g2
