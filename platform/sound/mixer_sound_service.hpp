// The desktop sound service, on SDL_mixer. Each playback gets a mixer channel of its own.
// Opening the device and making the library's sounds happen on a thread of their own from
// the start, and every added sound is made on a thread of its own when it is added, so no
// call waits for either: a playback asked for before its sound is ready starts the moment
// the sound is. Without an audio device it runs silent: it says so once, and its playbacks
// end at once, so the app carries on unchanged. Only one may hold the device at a time; a
// second one runs silent.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound/sound_service.hpp"

struct Mix_Chunk;

namespace latchkey {

class MixerSoundService : public SoundService {
 public:
  MixerSoundService();
  ~MixerSoundService() override;

  // Waits until the device is open or known missing.
  bool silent() const;
  // Waits until every sound asked for so far is made (or given up on); for tests.
  void settle();

 protected:
  bool knows(std::string_view name) const override;
  void load(const std::string& name, SoundMaker make) override;
  void unload(const std::string& name) override;
  void start(PlaybackId id, std::string_view name, int repetitions, double volume) override;
  void changeVolume(PlaybackId id, double volume) override;
  void halt(PlaybackId id) override;
  void haltAll() override;
  bool isPlaying(PlaybackId id) override;

 private:
  enum class Device { Opening, Open, Missing };
  struct Sound {
    Mix_Chunk* chunk = nullptr;  // null while it is being made
    std::uint64_t generation = 0;
    // The samples the chunk plays, when they are ours rather than SDL's to free.
    std::vector<std::int16_t> frames;
  };
  struct Waiting {
    std::string sound;
    int loops;
    int volume;
  };

  void open();
  bool openDevice();
  // Makes a sound off the main thread, once the device is open, and hands it over if it is
  // still wanted.
  void make(const std::string& name, std::uint64_t generation, const SoundMaker& maker);
  // The following run with lock_ held.
  void takeChunk(const std::string& name, std::uint64_t generation, Mix_Chunk* chunk,
                 std::vector<std::int16_t> frames);
  void startOnChannel(PlaybackId id, Mix_Chunk* chunk, int loops, int volume);
  int freeChannel();
  // Ends the playbacks whose channels SDL reported finished since the last look.
  void collectFinished();
  void release(int channel);

  // Guards everything below against the threads that open the device and make sounds.
  mutable std::mutex lock_;
  Device device_ = Device::Opening;
  std::map<std::string, Sound, std::less<>> sounds_;
  std::uint64_t generations_ = 0;
  std::unordered_map<PlaybackId, Waiting> waiting_;
  std::vector<PlaybackId> channelPlayback_;  // 0 for a channel nobody plays on
  std::unordered_map<PlaybackId, int> playbackChannel_;
  std::vector<std::future<void>> makers_;
  // Last, and started in the constructor's body: the thread fills the members above.
  std::shared_future<void> opening_;
};

}  // namespace latchkey
