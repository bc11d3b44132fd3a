#include "platform/sound/mixer_sound_service.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <iostream>
#include <mutex>
#include <string>

#include "platform/device/quiet_stderr.hpp"
#include "platform/sound/sound_library.hpp"
#include "platform/sound/wav_encoding.hpp"

namespace latchkey {
namespace {

constexpr int kFirstChannels = 16;

bool deviceTaken = false;

// SDL calls this on its audio thread (and inside Mix_HaltChannel on ours): it only notes
// the channel, for the main thread to pick up.
std::mutex finishedLock;
std::vector<int> finishedChannels;

void noteFinished(int channel) {
  std::lock_guard lock(finishedLock);
  finishedChannels.push_back(channel);
}

int mixerVolume(double volume) {
  return int(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

MixerSoundService::MixerSoundService() {
  open_ = openDevice();
  if (open_) loadSounds();
}

MixerSoundService::~MixerSoundService() {
  if (!open_) return;
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  {
    std::lock_guard lock(finishedLock);
    finishedChannels.clear();
  }
  deviceTaken = false;
}

bool MixerSoundService::openDevice() {
  if (deviceTaken) {
    std::cerr << "sound: another sound service holds the audio device; running silent\n";
    return false;
  }
  deviceTaken = true;
  std::string problem;
  {
    // Without a sound card ALSA prints a page of its own errors; one line below says it.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      problem = std::string("no audio (") + SDL_GetError() + ")";
    } else if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      problem = std::string("cannot open the audio device (") + Mix_GetError() + ")";
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (!problem.empty()) {
    std::cerr << "sound: " << problem << "; running silent\n";
    deviceTaken = false;
    return false;
  }
  channelPlayback_.assign(Mix_AllocateChannels(kFirstChannels), 0);
  Mix_ChannelFinished(noteFinished);
  return true;
}

void MixerSoundService::loadSounds() {
  for (const SoundRecipe& recipe : soundLibrary()) {
    const std::vector<std::uint8_t> wav = encodeWav(recipe.render());
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
    if (!chunk) {
      std::cerr << "sound: cannot load " << recipe.name << " (" << Mix_GetError() << ")\n";
      continue;
    }
    chunks_.emplace(recipe.name, chunk);
  }
}

bool MixerSoundService::has(std::string_view name) const {
  return open_ ? chunks_.count(name) != 0 : findSound(name) != nullptr;
}

int MixerSoundService::freeChannel() {
  collectFinished();
  for (std::size_t c = 0; c < channelPlayback_.size(); ++c) {
    if (channelPlayback_[c] == 0 && !Mix_Playing(int(c))) return int(c);
  }
  const int first = int(channelPlayback_.size());
  channelPlayback_.resize(std::size_t(Mix_AllocateChannels(2 * first)), 0);
  return first < int(channelPlayback_.size()) ? first : -1;
}

void MixerSoundService::start(PlaybackId id, std::string_view name, int repetitions,
                              double volume) {
  if (!open_) return;
  const int channel = freeChannel();
  if (channel < 0) return;
  Mix_Volume(channel, mixerVolume(volume));
  const int loops = repetitions <= 0 ? -1 : repetitions - 1;
  if (Mix_PlayChannel(channel, chunks_.find(name)->second, loops) < 0) return;
  channelPlayback_[std::size_t(channel)] = id;
  playbackChannel_.emplace(id, channel);
}

void MixerSoundService::changeVolume(PlaybackId id, double volume) {
  Mix_Volume(playbackChannel_.at(id), mixerVolume(volume));
}

void MixerSoundService::halt(PlaybackId id) {
  const int channel = playbackChannel_.at(id);
  release(channel);
  Mix_HaltChannel(channel);
}

void MixerSoundService::haltAll() {
  if (!open_) return;
  for (std::size_t c = 0; c < channelPlayback_.size(); ++c) release(int(c));
  Mix_HaltChannel(-1);
}

bool MixerSoundService::isPlaying(PlaybackId id) {
  collectFinished();
  return playbackChannel_.count(id) != 0;
}

void MixerSoundService::collectFinished() {
  if (!open_) return;
  std::vector<int> finished;
  {
    std::lock_guard lock(finishedLock);
    finished.swap(finishedChannels);
  }
  // A note may be older than the channel's current playback: only a quiet channel ended.
  for (int channel : finished) {
    if (channel >= 0 && channel < int(channelPlayback_.size()) && !Mix_Playing(channel)) {
      release(channel);
    }
  }
}

void MixerSoundService::release(int channel) {
  PlaybackId& id = channelPlayback_[std::size_t(channel)];
  playbackChannel_.erase(id);
  id = 0;
}

}  // namespace latchkey
