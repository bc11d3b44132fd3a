// The music of the study: an old house at night. A felt piano thinks aloud in A minor over
// a dim string pad and a low bass, a clock ticks in the hall, and once round the loop a
// distant clock strikes. Sixteen bars at sixty beats a minute: a first phrase that sinks to
// E, a second that climbs away and comes home.
#include "games/g1/g1_config.hpp"
#include "platform/sound/timbres.hpp"

namespace latchkey::g1 {

Score g1Music() {
  Score score{60, 64, {}, {}, 0.4};
  score.parts.push_back({"pad", timbres::pad(), 0.22,
                         parseNotes("A3+C4+E4:4 | F3+A3+C4+E4 | G3+C4+E4 | G#3+B3+E4 |"
                                    "A3+C4+E4 | F3+A3+D4 | F3+A3+B3+D4 | G#3+B3+D4 |"
                                    "F3+A3+C4 | G3+B3+D4 | G3+B3+E4 | A3+C4+E4 |"
                                    "F3+A3+D4 | F3+A3+C4 | A3+B3+E4 | G#3+B3+E4")});
  score.parts.push_back(
      {"bass", timbres::softBass(), 0.55,
       parseNotes("A1:2 E2 | F1 C2 | G1 C2 | E1 B1 | A1 E2 | D2 A1 | B1 F2 | E2 E1 |"
                  "F1 C2 | G1 D2 | E2 B1 | A1 E2 | D2 A1 | F1 C2 | E2 B1 | E1:4")});
  score.parts.push_back(
      {"piano", timbres::feltPiano(), 0.6,
       parseNotes("-:1@0.7 E4:1 A4 B4 | C5:2@0.8 B4:1@0.7 A4 | G4:1.5 A4:0.5 E4:2 |"
                  "-:1 G#4:1 B4 D5 | C5:2@0.8 B4:1@0.7 A4 | F5:2@0.8 E5:1@0.7 D5 |"
                  "D5:1 C5 B4 A4 | G#4:3 -:1 |"
                  "A4:1@0.75 C5 F5:2 | D5:1 G5 F5 D5 | E5:1.5 B4:0.5 G4:2 |"
                  "A4:1 C5 E5:2@0.8 | F5:1@0.7 E5 D5 A4 | C5:2 A4:1 F4 |"
                  "E4:1@0.6 A4 B4:2 | G#4:2 -:2")});
  // Low notes under the tune, answering it in the bars where it rests.
  score.parts.push_back({"answer", timbres::feltPiano(), 0.35,
                         parseNotes("-:12 | -:1 E3:1@0.6 D3 B2 | -:12 | -:2 B2:1 E3 |"
                                    "-:12 | -:2 G3:1 E3 | -:12 | -:1 B2:1 D3 E3")});
  // Tick and tock: a clock in the hall, a little uneven in strength, as a real one is.
  score.parts.push_back(
      {"clock", timbres::woodTick(), 0.12,
       parseNotes("E6:1@0.9 B5:1@0.7 E6@0.85 B5@0.7 E6@0.9 B5@0.65 E6@0.8 B5@0.7 "
                  "E6@0.9 B5:1@0.7 E6@0.85 B5@0.7 E6@0.9 B5@0.65 E6@0.8 B5@0.7 "
                  "E6@0.9 B5:1@0.7 E6@0.85 B5@0.7 E6@0.9 B5@0.65 E6@0.8 B5@0.7 "
                  "E6@0.9 B5:1@0.7 E6@0.85 B5@0.7 E6@0.9 B5@0.65 E6@0.8 B5@0.7 "
                  "E6@0.9 B5:1@0.7 E6@0.85 B5@0.7 E6@0.9 B5@0.65 E6@0.8 B5@0.7 "
                  "E6@0.9 B5:1@0.7 E6@0.85 B5@0.7 E6@0.9 B5@0.65 E6@0.8 B5@0.7 "
                  "E6@0.9 B5:1@0.7 E6@0.85 B5@0.7 E6@0.9 B5@0.65 E6@0.8 B5@0.7 "
                  "E6@0.9 B5:1@0.7 E6@0.85 B5@0.7 E6@0.9 B5@0.65 E6@0.8 B5@0.7")});
  // A clock in another room strikes the quarter as the second phrase begins.
  Timbre bell = timbres::musicBox();
  bell.partials = {{1, 1, 3.0}, {2.4, 0.4, 1.5}, {3.0, 0.25, 1.0}, {4.5, 0.15, 0.6}};
  score.parts.push_back({"chime", bell, 0.3, parseNotes("E4:1.5@0.7 C4 D4 G3:3", 32)});
  score.noise.push_back({"draught", 250, 900, 0.05, 3, 0.7, 1.5, 7});
  return score;
}

}  // namespace latchkey::g1
