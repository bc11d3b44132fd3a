/*
 * Turns score text into notes and checks a finished score before it is rendered. parseNotes() cuts
 * the text into tokens and peels the velocity, then the length, off each one, leaving pitches for
 * pitch() to turn into MIDI numbers. Length and velocity live outside the loop, so they carry over
 * from token to token. Mistakes in the text are thrown as a ScoreError through fail(), while
 * checkScore() throws its own, naming the part or layer where there is one.
 */
#include "platform/sound/score.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

namespace latchkey {
namespace {

[[noreturn]] void fail(std::string_view token, const std::string& why) {
  throw ScoreError("note \"" + std::string(token) + "\": " + why);
}

double number(std::string_view token, std::string_view text, const char* what) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use and also accepts inf and nan, so the end
  // and the finiteness are both checked: 0.5x is refused.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    fail(token, std::string("expected a number for the ") + what);
  return value;
}

// Semitones count from C within the octave, and C4 is 60: Bb2 is 11 - 1 = 10, plus 12 * 3, which
// gives 46.
double pitch(std::string_view token, std::string_view name) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) fail(token, "expected a pitch such as C4, F#3 or Bb2");
  const char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') fail(token, "a pitch starts with a letter from A to G");
  int semitone = kSemitone[letter - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  int octave = 0;
  auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
  if (error != std::errc() || end != name.data() + name.size() || at == name.size())
    fail(token, "expected the octave after the pitch's letter");
  if (octave < 0 || octave > 8) fail(token, "octave out of range 0..8");
  return 12.0 * (octave + 1) + semitone;
}

}  // namespace

std::vector<Note> parseNotes(std::string_view text, double startBeat) {
  std::vector<Note> notes;
  double beat = startBeat;
  double beats = 1;
  double velocity = 0.8;
  std::size_t at = 0;
  while (at < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == '|') {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
           text[end] != '|')
      ++end;
    const std::string_view token = text.substr(at, end - at);
    at = end;

    std::string_view pitches = token;
    if (auto v = pitches.find('@'); v != std::string_view::npos) {
      velocity = number(token, pitches.substr(v + 1), "velocity");
      if (velocity < 0 || velocity > 1) fail(token, "velocity out of range 0..1");
      pitches = pitches.substr(0, v);
    }
    if (auto b = pitches.find(':'); b != std::string_view::npos) {
      beats = number(token, pitches.substr(b + 1), "length in beats");
      if (beats <= 0) fail(token, "a note lasts more than 0 beats");
      pitches = pitches.substr(0, b);
    }
    // A token of only a length or a velocity sets it for the notes after it.
    if (pitches.empty()) {
      if (token.front() != ':' && token.front() != '@') fail(token, "expected a pitch or a rest");
      continue;
    }
    if (pitches != "-") {
      // Notes of a chord share one beat, which moves on once after them; a trailing + leaves an
      // empty pitch, which pitch() refuses.
      while (true) {
        const auto plus = pitches.find('+');
        notes.push_back({beat, beats, pitch(token, pitches.substr(0, plus)), velocity});
        if (plus == std::string_view::npos) break;
        pitches = pitches.substr(plus + 1);
      }
    }
    beat += beats;
  }
  return notes;
}

void checkScore(const Score& score) {
  // Written as negated comparisons so that NaN is refused too.
  if (!(score.beatsPerMinute > 0) || !(score.beats > 0))
    throw ScoreError("a score needs a tempo and a length above 0");
  if (!(score.peak > 0 && score.peak < 1))
    throw ScoreError("a score's peak is a share of full scale, between 0 and 1");
  for (const ScorePart& part : score.parts) {
    if (part.timbre.partials.empty()) throw ScoreError("part " + part.name + ": no partials");
    if (part.timbre.attack < 0.002 || part.timbre.release < 0.01)
      throw ScoreError("part " + part.name + ": attack or release too short, it would click");
    // Only the start has to lie inside the loop; a note held past the end runs on into the start.
    for (const Note& note : part.notes)
      if (note.beat < 0 || note.beat >= score.beats)
        throw ScoreError("part " + part.name + ": a note at beat " + std::to_string(note.beat) +
                         " lies outside the loop of " + std::to_string(score.beats) + " beats");
  }
  for (const NoiseLayer& layer : score.noise)
    if (!(layer.lowHz > 0 && layer.highHz > layer.lowHz) || layer.swells < 1 || layer.depth < 0 ||
        layer.depth > 1 || layer.sharpness < 1)
      throw ScoreError("noise " + layer.name + ": bad band, swells, depth or sharpness");
}

}  // namespace latchkey
