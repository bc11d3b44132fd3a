// The desktop sound service, on SDL_mixer. Each playback gets a mixer channel of its own.
// Without an audio device it runs silent: it says so once, and its playbacks end at once,
// so the app carries on unchanged. Only one may hold the device at a time; a second one
// runs silent.
#pragma once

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
  bool silent() const { return !open_; }

 protected:
  void start(PlaybackId id, std::string_view name, int repetitions, double volume) override;
  void changeVolume(PlaybackId id, double volume) override;
  void halt(PlaybackId id) override;
  void haltAll() override;
  bool isPlaying(PlaybackId id) override;

 private:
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
};

}  // namespace latchkey
