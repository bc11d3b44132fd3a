/*
 * Builds a mono 16-bit WAV in memory, a 44-byte header followed by the samples, and can write
 * those bytes to a file.
 */
#include "platform/sound/wav_encoding.hpp"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace latchkey {
namespace {

void put(std::vector<std::uint8_t>& out, std::string_view tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

// WAV is little-endian whatever the host is.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  // Lowest byte first: 0x1234 in 2 bytes goes out as 0x34, 0x12.
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Pcm& pcm) {
  constexpr int kChannels = 1;
  constexpr int kBytesPerSample = 2;
  const auto dataBytes = std::uint32_t(pcm.samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  put(out, "RIFF");
  // The RIFF size leaves out the first 8 bytes, hence 44 - 8 = 36; ten samples give 56.
  put(out, 36 + dataBytes, 4);
  put(out, "WAVE");
  put(out, "fmt ");
  put(out, 16, 4);
  put(out, 1, 2);  // integer PCM
  put(out, kChannels, 2);
  put(out, kSampleRate, 4);
  put(out, kSampleRate * kChannels * kBytesPerSample, 4);
  put(out, kChannels * kBytesPerSample, 2);
  put(out, 8 * kBytesPerSample, 2);
  put(out, "data");
  put(out, dataBytes, 4);
  // The cast keeps the bit pattern of a negative sample: -2 becomes 0xFFFE.
  for (std::int16_t s : pcm.samples) put(out, std::uint16_t(s), 2);
  return out;
}

void writeWav(const Pcm& pcm, const std::filesystem::path& file) {
  const std::vector<std::uint8_t> bytes = encodeWav(pcm);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open or write leaves the stream in a failed state, so one test after flushing covers
  // both.
  if (!out.flush()) throw std::runtime_error("cannot write sound file " + file.string());
}

}  // namespace latchkey
