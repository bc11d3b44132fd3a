/*
 * Picks the sound provider from one flag and hands the caller sole ownership through the common
 * interface.
 */
#include "platform/sound/make_sound_service.hpp"

#include "platform/sound/mixer_sound_service.hpp"
#include "platform/sound/recording_sound_service.hpp"

namespace latchkey {

std::unique_ptr<SoundService> makeSoundService(bool wantReal) {
  if (wantReal) return std::make_unique<MixerSoundService>();
  return std::make_unique<RecordingSoundService>();
}

}  // namespace latchkey
