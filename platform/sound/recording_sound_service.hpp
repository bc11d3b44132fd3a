// A sound service that plays nothing and remembers everything it was asked, in order: for
// tests and headless runs. A playback stays playing until it is stopped (by a call, by
// stopAll or by its scope ending) or until the test says it ran out with finish().
#pragma once

#include <iosfwd>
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

  bool has(std::string_view name) const override;
  const std::vector<Event>& events() const { return events_; }
  // A finite playback that ran to its end; not recorded as a stop.
  void finish(PlaybackId id);

 protected:
  void start(PlaybackId id, std::string_view name, int repetitions, double volume) override;
  void changeVolume(PlaybackId id, double volume) override;
  void halt(PlaybackId id) override;
  void haltAll() override;
  bool isPlaying(PlaybackId id) override { return running_.count(id) != 0; }

 private:
  std::vector<std::string> names_;
  std::vector<Event> events_;
  std::unordered_map<PlaybackId, std::string> running_;
};

void PrintTo(const RecordingSoundService::Event& event, std::ostream* out);

}  // namespace latchkey
