/*
 * Plays named sounds on mixer channels and keeps rendering off the caller's thread. One task opens
 * the device and then makes the library; each added sound gets a task that waits for that one
 * first. start() claims a channel when the chunk is ready and otherwise parks the request in
 * waiting_, from where takeChunk() starts it. lock_ guards the state these threads share, while
 * finishedLock guards only the list of ended channels, which collectFinished() drains with lock_
 * already held.
 */
#include "platform/sound/mixer_sound_service.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <iostream>
#include <mutex>
#include <string>

#include "platform/device/quiet_stderr.hpp"
#include "platform/device/sdl_handles.hpp"
#include "platform/sound/sound_library.hpp"
#include "platform/sound/wav_encoding.hpp"

namespace latchkey {
namespace {

constexpr int kFirstChannels = 16;

std::atomic<bool> deviceTaken{false};

// SDL calls this on its audio thread (and inside Mix_HaltChannel on ours): it only notes
// the channel, for the main thread to pick up.
std::mutex finishedLock;
std::vector<int> finishedChannels;

// Must not take lock_: halt() calls Mix_HaltChannel with lock_ held, which comes back here on the
// same thread and would deadlock.
void noteFinished(int channel) {
  std::lock_guard lock(finishedLock);
  finishedChannels.push_back(channel);
}

// Scales a share of 0 to 1 to SDL's 0 to 128, so 0.8 becomes 102.
int mixerVolume(double volume) {
  return int(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

MixerSoundService::MixerSoundService() {
  // The library's names are in the map before the thread starts, so start() can park requests for
  // sounds not made yet.
  for (const SoundRecipe& recipe : soundLibrary()) sounds_.emplace(recipe.name, Sound{});
  opening_ = std::async(std::launch::async, [this] { open(); }).share();
}

void MixerSoundService::open() {
  const bool open = openDevice();
  {
    std::lock_guard hold(lock_);
    device_ = open ? Device::Open : Device::Missing;
    if (!open) waiting_.clear();
  }
  if (open) {
    // Library sounds carry generation 0 and load() counts from 1, so make() skips a library sound
    // that an added one has replaced.
    for (const SoundRecipe& recipe : soundLibrary())
      make(std::string(recipe.name), 0, [&recipe] { return recipe.render(); });
  }
  // SDL keeps its error text per thread; a thread SDL did not start frees it by hand.
  SDL_TLSCleanup();
}

bool MixerSoundService::silent() const {
  opening_.wait();
  std::lock_guard hold(lock_);
  return device_ != Device::Open;
}

// The tasks are swapped out and waited for without lock_, because they need lock_ themselves to
// finish.
void MixerSoundService::settle() {
  opening_.wait();
  std::vector<std::future<void>> makers;
  {
    std::lock_guard hold(lock_);
    makers.swap(makers_);
  }
  for (std::future<void>& maker : makers) maker.wait();
}

// The order matters: settle() first, so no task still uses the members; then the callback goes,
// the channels stop, and only then are the chunks they read freed. A silent service returns early
// and leaves deviceTaken alone, as another service may hold it.
MixerSoundService::~MixerSoundService() {
  settle();
  if (device_ != Device::Open) return;
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  for (auto& [name, sound] : sounds_)
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
  Mix_CloseAudio();
  {
    std::lock_guard hold(sdlSubsystemLock());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  {
    std::lock_guard lock(finishedLock);
    finishedChannels.clear();
  }
  // Given back last, so another service cannot open the device while this one is still closing it.
  deviceTaken = false;
}

bool MixerSoundService::openDevice() {
  if (deviceTaken.exchange(true)) {
    std::cerr << "sound: another sound service holds the audio device; running silent\n";
    return false;
  }
  std::string problem;
  {
    // Without a sound card ALSA prints a page of its own errors; one line below says it.
    QuietStderr quiet;
    std::unique_lock starting(sdlSubsystemLock());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      problem = std::string("no audio (") + SDL_GetError() + ")";
    } else {
      starting.unlock();
      if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        problem = std::string("cannot open the audio device (") + Mix_GetError() + ")";
        std::lock_guard stopping(sdlSubsystemLock());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
  }
  if (!problem.empty()) {
    std::cerr << "sound: " << problem << "; running silent\n";
    deviceTaken = false;
    return false;
  }
  std::lock_guard hold(lock_);
  channelPlayback_.assign(std::size_t(Mix_AllocateChannels(kFirstChannels)), 0);
  Mix_ChannelFinished(noteFinished);
  return true;
}

// Checks the generation before the work, to skip what is no longer wanted, and again in
// takeChunk(), since lock_ is free while the maker runs and the sound may be unloaded or replaced
// meanwhile.
void MixerSoundService::make(const std::string& name, std::uint64_t generation,
                             const SoundMaker& maker) {
  {
    std::lock_guard hold(lock_);
    auto it = sounds_.find(name);
    if (device_ != Device::Open || it == sounds_.end() || it->second.generation != generation)
      return;
  }
  Mix_Chunk* chunk = nullptr;
  std::vector<std::int16_t> frames;
  try {
    const Pcm pcm = maker();
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (rate == kSampleRate && format == AUDIO_S16SYS && channels == 2) {
      // Made straight in the device's format: SDL's own conversion would pass through a
      // buffer several times the sound's size.
      frames.resize(2 * pcm.samples.size());
      for (std::size_t i = 0; i < pcm.samples.size(); ++i)
        frames[2 * i] = frames[2 * i + 1] = pcm.samples[i];
      // The chunk points into frames without copying, so the samples have to live as long as the
      // chunk; moving the vector into the Sound later keeps the same buffer.
      chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(frames.data()),
                                Uint32(frames.size() * sizeof(std::int16_t)));
    } else {
      const std::vector<std::uint8_t> wav = encodeWav(pcm);
      chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
    }
    if (!chunk) std::cerr << "sound: cannot load " << name << " (" << Mix_GetError() << ")\n";
  } catch (const std::exception& e) {
    std::cerr << "sound: cannot make " << name << " (" << e.what() << ")\n";
  }
  {
    std::lock_guard hold(lock_);
    takeChunk(name, generation, chunk, std::move(frames));
  }
#ifdef __GLIBC__
  // Making a long sound passes tens of megabytes through this thread's arena, which glibc
  // would otherwise keep; only the chunk stays.
  malloc_trim(0);
#endif
}

void MixerSoundService::takeChunk(const std::string& name, std::uint64_t generation,
                                  Mix_Chunk* chunk, std::vector<std::int16_t> frames) {
  auto it = sounds_.find(name);
  if (it == sounds_.end() || it->second.generation != generation) {
    // Freed or replaced while it was being made.
    if (chunk) Mix_FreeChunk(chunk);
    return;
  }
  std::vector<PlaybackId> ready;
  for (const auto& [id, waiting] : waiting_)
    if (waiting.sound == name) ready.push_back(id);
  if (!chunk) {
    // A sound that cannot be made stays silent; its playbacks end.
    sounds_.erase(it);
    for (PlaybackId id : ready) waiting_.erase(id);
    return;
  }
  it->second.chunk = chunk;
  it->second.frames = std::move(frames);
  for (PlaybackId id : ready) {
    const Waiting waiting = waiting_.at(id);
    waiting_.erase(id);
    startOnChannel(id, chunk, waiting.loops, waiting.volume);
  }
}

bool MixerSoundService::knows(std::string_view name) const {
  return findSound(name) != nullptr;
}

void MixerSoundService::load(const std::string& name, SoundMaker make) {
  std::lock_guard hold(lock_);
  // A future from std::async blocks in its destructor until its task ends, and that task may need
  // lock_, held here; so only finished ones are dropped.
  std::erase_if(makers_, [](const std::future<void>& maker) {
    return maker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  const std::uint64_t generation = ++generations_;
  sounds_[name] = Sound{nullptr, generation, {}};
  makers_.push_back(std::async(std::launch::async, [this, name, generation, make] {
    opening_.wait();
    this->make(name, generation, make);
    SDL_TLSCleanup();
  }));
}

void MixerSoundService::unload(const std::string& name) {
  std::lock_guard hold(lock_);
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return;
  std::erase_if(waiting_, [&](const auto& waiting) { return waiting.second.sound == name; });
  if (Mix_Chunk* chunk = it->second.chunk) {
    for (std::size_t c = 0; c < channelPlayback_.size(); ++c) {
      // Mix_GetChunk still reports the last chunk on a channel that has ended, so only channels
      // with a playback are compared. They must stop before the chunk is freed.
      if (channelPlayback_[c] != 0 && Mix_GetChunk(int(c)) == chunk) {
        release(int(c));
        Mix_HaltChannel(int(c));
      }
    }
    Mix_FreeChunk(chunk);
  }
  sounds_.erase(it);
}

// A channel counts as free when the table has no playback on it and the mixer is quiet there. With
// all 16 busy it asks for 32 and returns 16, the first new one; -1 means the mixer gave no more.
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
  std::lock_guard hold(lock_);
  if (device_ == Device::Missing) return;
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return;
  // SDL counts the plays after the first: 3 repetitions give 2, 1 gives 0, and 0 or less gives -1,
  // which loops until halted.
  const int loops = repetitions <= 0 ? -1 : repetitions - 1;
  if (device_ == Device::Opening || !it->second.chunk) {
    waiting_.emplace(id, Waiting{std::string(name), loops, mixerVolume(volume)});
    return;
  }
  startOnChannel(id, it->second.chunk, loops, mixerVolume(volume));
}

// On failure the id is recorded nowhere, so isPlaying() reports it ended. The volume is set before
// playing, so no sample sounds at the channel's previous volume.
void MixerSoundService::startOnChannel(PlaybackId id, Mix_Chunk* chunk, int loops, int volume) {
  const int channel = freeChannel();
  if (channel < 0) return;
  Mix_Volume(channel, volume);
  if (Mix_PlayChannel(channel, chunk, loops) < 0) return;
  channelPlayback_[std::size_t(channel)] = id;
  playbackChannel_.emplace(id, channel);
}

void MixerSoundService::changeVolume(PlaybackId id, double volume) {
  std::lock_guard hold(lock_);
  if (auto waiting = waiting_.find(id); waiting != waiting_.end())
    waiting->second.volume = mixerVolume(volume);
  else
    Mix_Volume(playbackChannel_.at(id), mixerVolume(volume));
}

void MixerSoundService::halt(PlaybackId id) {
  std::lock_guard hold(lock_);
  if (waiting_.erase(id) != 0) return;
  const int channel = playbackChannel_.at(id);
  release(channel);
  Mix_HaltChannel(channel);
}

void MixerSoundService::haltAll() {
  std::lock_guard hold(lock_);
  waiting_.clear();
  if (device_ != Device::Open) return;
  for (std::size_t c = 0; c < channelPlayback_.size(); ++c) release(int(c));
  Mix_HaltChannel(-1);
}

bool MixerSoundService::isPlaying(PlaybackId id) {
  std::lock_guard hold(lock_);
  collectFinished();
  return waiting_.count(id) != 0 || playbackChannel_.count(id) != 0;
}

void MixerSoundService::collectFinished() {
  if (device_ != Device::Open) return;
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
  // id refers into the table, so the erase has to come before it is set to 0; for an idle channel
  // it erases nothing.
  playbackChannel_.erase(id);
  id = 0;
}

}  // namespace latchkey
