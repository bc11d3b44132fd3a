/*
 * Writes the menu tune as a score and plays it as an endless loop. The constructor hands the sound
 * service a maker for the loop, play() keeps the id of the playback it starts, and stop() ends
 * that one. Changing the wanted flag neither starts nor stops anything, so play() or stop() has to
 * follow it.
 */
#include "launcher/menu_music.hpp"

#include "engine/sound/game_music.hpp"
#include "platform/sound/timbres.hpp"

namespace latchkey::launcher {

// Eight bars in F at an easy walk: a music-box tune over a harp's broken chords and a
// soft pad. It ends on C, leading back into the F it starts on.
Score menuScore() {
  // Eight bars of four beats make the 32, and each part has to fill them: the harp's eight notes
  // of 0.5 are one bar.
  Score score{80, 32, {}, {}, 0.38};
  score.parts.push_back({"pad", timbres::pad(), 0.28,
                         parseNotes("F3+A3+C4+E4:4 | D3+F3+A3+C4 | Bb2+D3+F3+A3 | C3+E3+G3+Bb3 |"
                                    "A2+C3+F3+A3 | D3+F3+A3+C4 | Bb2+D3+F3+A3 | C3+F3+G3:2 "
                                    "C3+E3+G3:2")});
  score.parts.push_back(
      {"bass", timbres::softBass(), 0.5, parseNotes("F2:4 | D2 | Bb1 | C2 | A1 | D2 | Bb1 | C2")});
  score.parts.push_back({"harp", timbres::harp(), 0.22,
                         parseNotes("F3:0.5@0.7 C4 F4 A4 C5 A4 F4 C4 | D3 A3 D4 F4 A4 F4 D4 A3 |"
                                    "Bb2 F3 Bb3 D4 F4 D4 Bb3 F3 | C3 G3 C4 E4 G4 E4 C4 G3 |"
                                    "A2 F3 A3 C4 F4 C4 A3 F3 | D3 A3 D4 F4 A4 F4 D4 A3 |"
                                    "Bb2 F3 Bb3 D4 F4 D4 Bb3 F3 | C3 G3 C4 F4 G4 E4 C4 G3")});
  score.parts.push_back({"tune", timbres::musicBox(), 0.5,
                         parseNotes("A4:1@0.8 C5 F5:1.5 E5:0.5 | D5:2 C5:1 A4:1 |"
                                    "Bb4:1 D5 F5:1.5 D5:0.5 | E5:3 -:1 |"
                                    "A4:1 C5 F5 G5 | A5:2 F5:1 D5:1 | D5:1 C5 Bb4 A4 | G4:3 -:1")});
  return score;
}

MenuMusic::MenuMusic(SoundService& sound, Scheduler& scheduler) : sound_(sound), scope_(scheduler) {
  // The score is copied into the maker, which reads no member and so can run on another thread.
  sound_.add(scope_, engine::kTitleLoop, [score = menuScore()] { return renderScore(score); });
}

void MenuMusic::play() {
  if (!wanted_ || sound_.playing(playback_)) return;
  playback_ = sound_.play(scope_, engine::kTitleLoop, engine::kLoopForever);
}

void MenuMusic::stop() {
  sound_.stop(playback_);
  // Back to the value held before the first play(), so the stopped playback is not asked about
  // again.
  playback_ = 0;
}

}  // namespace latchkey::launcher
