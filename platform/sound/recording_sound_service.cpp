/*
 * Keeps a log of calls in place of playing sound. start() puts a playback in running_, and halt(),
 * unload(), haltAll() and finish() take it out, finish() without logging, so a test can compare
 * events() with what it expects. Nothing here ends a playback by itself or runs an added sound's
 * maker.
 */
#include "platform/sound/recording_sound_service.hpp"

#include <algorithm>
#include <ostream>

#include "platform/sound/sound_library.hpp"

namespace latchkey {

RecordingSoundService::RecordingSoundService() {
  for (const SoundRecipe& recipe : soundLibrary()) names_.emplace_back(recipe.name);
}

RecordingSoundService::RecordingSoundService(std::vector<std::string> names)
    : names_(std::move(names)) {}

bool RecordingSoundService::knows(std::string_view name) const {
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

const SoundMaker* RecordingSoundService::maker(std::string_view name) const {
  auto it = added_.find(name);
  return it == added_.end() ? nullptr : &it->second;
}

void RecordingSoundService::load(const std::string& name, SoundMaker make) {
  added_[name] = std::move(make);
}

// Logs one Stop for each playback of the sound still running; running_ is unordered, so the order
// of several stops is not fixed.
void RecordingSoundService::unload(const std::string& name) {
  added_.erase(name);
  std::erase_if(running_, [&](const auto& playback) {
    if (playback.second != name) return false;
    events_.push_back({Event::Kind::Stop, playback.first, name, 0, 0});
    return true;
  });
}

void RecordingSoundService::finish(PlaybackId id) {
  running_.erase(id);
}

void RecordingSoundService::start(PlaybackId id, std::string_view name, int repetitions,
                                  double volume) {
  running_.emplace(id, std::string(name));
  events_.push_back({Event::Kind::Play, id, std::string(name), repetitions, volume});
}

void RecordingSoundService::changeVolume(PlaybackId id, double volume) {
  events_.push_back({Event::Kind::Volume, id, running_.at(id), 0, volume});
}

void RecordingSoundService::halt(PlaybackId id) {
  // Logged before the erase, which drops the name the event needs; at() throws for an id that is
  // not running.
  events_.push_back({Event::Kind::Stop, id, running_.at(id), 0, 0});
  running_.erase(id);
}

void RecordingSoundService::haltAll() {
  events_.push_back({Event::Kind::StopAll, 0, "", 0, 0});
  running_.clear();
}

// GoogleTest finds this by name and uses it in failure messages; two plays of rain at half volume
// read "play #3 rain x2 at 0.5".
void PrintTo(const RecordingSoundService::Event& event, std::ostream* out) {
  using Kind = RecordingSoundService::Event::Kind;
  switch (event.kind) {
    case Kind::Play:
      *out << "play #" << event.id << " " << event.name << " x" << event.repetitions << " at "
           << event.volume;
      break;
    case Kind::Volume:
      *out << "volume #" << event.id << " " << event.name << " to " << event.volume;
      break;
    case Kind::Stop:
      *out << "stop #" << event.id << " " << event.name;
      break;
    case Kind::StopAll:
      *out << "stop all";
      break;
  }
}

}  // namespace latchkey
