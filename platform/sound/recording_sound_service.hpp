// A sound service that plays nothing and remembers everything it was asked, in order: for
// tests and headless runs. Added sounds are known by name but never made. A playback stays
// playing until it is stopped (by a call, by stopAll, by its scope ending or its sound
// being freed) or until the test says it ran out with finish().
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound/sound_service.hpp"

namespace latchkey {

class RecordingSoundService : public SoundService {
 public:
  struct Event {
    enum class Kind { Play, Volume, Stop, StopAll };
    Kind kind;
    PlaybackId id = 0;    // 0 for StopAll
    std::string name;     // the playback's sound; empty for StopAll
    int repetitions = 0;  // as asked for, on Play
    double volume = 0;    // clamped, on Play and Volume
    bool operator==(const Event&) const = default;
  };

  // Knows the sounds of the library.
  RecordingSoundService();
  explicit RecordingSoundService(std::vector<std::string> names);

  const std::vector<Event>& events() const { return events_; }
  // How an added sound is made (it is never made here), or null while none is added.
  const SoundMaker* maker(std::string_view name) const;
  // A finite playback that ran to its end; not recorded as a stop.
  void finish(PlaybackId id);

 protected:
  bool knows(std::string_view name) const override;
  void load(const std::string& name, SoundMaker make) override;
  void unload(const std::string& name) override;
  void start(PlaybackId id, std::string_view name, int repetitions, double volume) override;
  void changeVolume(PlaybackId id, double volume) override;
  void halt(PlaybackId id) override;
  void haltAll() override;
  bool isPlaying(PlaybackId id) override { return running_.count(id) != 0; }

 private:
  std::vector<std::string> names_;
  std::map<std::string, SoundMaker, std::less<>> added_;
  std::vector<Event> events_;
  std::unordered_map<PlaybackId, std::string> running_;
};

void PrintTo(const RecordingSoundService::Event& event, std::ostream* out);

}  // namespace latchkey
