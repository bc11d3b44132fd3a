/*
 * Gives the sound service a render job for the room loop, and starts or stops the title loop. The
 * playback id kept in the game's titleMusic links start to stop and keeps a second start from
 * doubling the loop.
 */
#include "engine/sound/game_music.hpp"

#include "engine/core/game_container.hpp"
#include "platform/sound/sound_service.hpp"

namespace latchkey::engine {

void addGameMusic(GameContainer& game) {
  const GameConfig& config = game.config();
  if (!config.backgroundScore) return;
  Score score = config.backgroundScore();
  checkScore(score);
  // The job owns the score by move, so it can run after this function has returned.
  game.services().sound.add(game.services().scope, config.backgroundLoop,
                            [score = std::move(score)] { return renderScore(score); });
}

void playTitleMusic(GameContainer& game) {
  SoundService& sound = game.services().sound;
  if (!game.musicWanted || sound.playing(game.titleMusic)) return;
  game.titleMusic = sound.play(game.services().scope, kTitleLoop, kLoopForever, game.volumse);
}

void stopTitleMusic(GameContainer& game) {
  game.services().sound.stop(game.titleMusic);
  game.titleMusic = 0;
}

}  // namespace latchkey::engine
