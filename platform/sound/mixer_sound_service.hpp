// The desktop sound service, on SDL_mixer. Each playback gets a mixer channel of its own.
// Opening the device and making the sounds happen on a thread of their own from the start,
// off the way to the first frame; the first call that needs them waits for them.
// Without an audio device it runs silent: it says so once, and its playbacks end at once,
// so the app carries on unchanged. Only one may hold the device at a time; a second one
// runs silent.
#pragma once

#include <future>
#include <map>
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

  bool has(std::string_view name) const override;
  bool silent() const;

 protected:
  void start(PlaybackId id, std::string_view name, int repetitions, double volume) override;
  void changeVolume(PlaybackId id, double volume) override;
  void halt(PlaybackId id) override;
  void haltAll() override;
  bool isPlaying(PlaybackId id) override;

 private:
  void open();
  // Waits until the device is open (or known missing) and the sounds are made.
  void ready() const;
  bool openDevice();
  void loadSounds();
  int freeChannel();
  // Ends the playbacks whose channels SDL reported finished since the last look.
  void collectFinished();
  void release(int channel);

  bool open_ = false;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  std::vector<PlaybackId> channelPlayback_;  // 0 for a channel nobody plays on
  std::unordered_map<PlaybackId, int> playbackChannel_;
  // Last, and started in the constructor's body: the thread fills the members above.
  mutable std::future<void> opening_;
};

}  // namespace latchkey
