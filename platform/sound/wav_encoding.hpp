// Wrapping PCM sound in the RIFF/WAVE container: SDL_mixer loads chunks from WAV bytes, and
// the rendered sounds can be written out to be listened to and checked with audio tools.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/sound/pcm.hpp"

namespace latchkey {

std::vector<std::uint8_t> encodeWav(const Pcm& pcm);
// Throws std::runtime_error naming the file when it cannot be written.
void writeWav(const Pcm& pcm, const std::filesystem::path& file);

}  // namespace latchkey
