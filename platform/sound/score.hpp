// Music written as a score: parts of notes, each played by a timbre of a few partials, and
// layers of shaped noise (surf, wind, the hiss of a room). A score is written to be played
// round and round: renderScore makes exactly the loop's length, and whatever sounds past
// the end (a held note, a release, a swell of noise) runs on into the start, so the loop
// has no seam.
//
// Notes are written as text, one token per note, bar lines optional:
//
//     "A3:2 C4:1 E4 | A4+C5:4 -:2 G4:0.5@0.6"
//
// a pitch (letter, optional # or b, octave; C4 is middle C), several joined by + for a
// chord, or - for a rest; then :BEATS (kept for the tokens after it until written again)
// and @VELOCITY (0 to 1, also kept); a token of only ":BEATS@VELOCITY" sets them without
// taking time. A part's text may be shorter than the loop; a note that starts past its end
// is a mistake and throws.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/pcm.hpp"

namespace latchkey {

class ScoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Partial {
  double ratio;  // of the note's frequency
  double level;
  // Seconds for the partial to fall to a third (higher partials of struck things die
  // sooner); 0 holds it for as long as the note lasts.
  double decay = 0;
};

struct Timbre {
  std::vector<Partial> partials;
  double attack = 0.01;  // seconds from silence to full
  double release = 0.2;  // seconds from the note's end to silence
  // A second voice this many cents sharp at `twinLevel`: a slow beating keeps held notes alive.
  double twinCents = 0;
  double twinLevel = 0;
};

struct Note {
  double beat;   // from the start of the loop
  double beats;  // how long it is held
  double midi;   // 69 is A4, 440 Hz
  double velocity;
};

struct ScorePart {
  std::string name;
  Timbre timbre;
  double level = 1;
  std::vector<Note> notes;
};

// Band-limited noise whose loudness swells a whole number of times per loop.
struct NoiseLayer {
  std::string name;
  double lowHz;  // the band it keeps
  double highHz;
  double level;
  int swells = 1;        // per loop
  double depth = 0.8;    // 0 steady, 1 silent at the bottom of each swell
  double sharpness = 1;  // above 1 the swells come as short surges, as waves break
  unsigned seed = 1;
};

struct Score {
  double beatsPerMinute;
  double beats;  // the loop's length
  std::vector<ScorePart> parts;
  std::vector<NoiseLayer> noise;
  double peak = 0.4;  // the loudest sample, as a share of full scale

  double seconds() const { return beats * 60.0 / beatsPerMinute; }
};

// The notes of `text`, the first one at `startBeat`. Throws ScoreError naming the token.
std::vector<Note> parseNotes(std::string_view text, double startBeat = 0);

// Checks that every note lies inside the loop and the numbers make sense; throws ScoreError
// naming the part.
void checkScore(const Score& score);

// Throws ScoreError as checkScore does.
Pcm renderScore(const Score& score);

}  // namespace latchkey
