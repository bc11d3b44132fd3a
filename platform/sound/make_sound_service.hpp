// Choosing the sound provider at start: the real mixer for the app (silent when there is
// no audio device), the recording one for tests and headless runs.
#pragma once

#include <memory>

#include "platform/sound/sound_service.hpp"

namespace latchkey {

std::unique_ptr<SoundService> makeSoundService(bool wantReal);

}  // namespace latchkey
