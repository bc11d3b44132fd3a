// Playing the library's sounds by name. The games see only this interface, so a phone
// build can bring its own provider. Every playback belongs to a Scope: when the scope
// ends (a scene closes, a module unloads) its playbacks stop. Either of the service and
// the scope may go first.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/time/scheduler.hpp"

namespace latchkey {

// 0 is never a playback: it is what play() returns for a sound it does not know.
using PlaybackId = std::uint64_t;

class SoundService {
 public:
  SoundService();
  virtual ~SoundService();
  SoundService(const SoundService&) = delete;
  SoundService& operator=(const SoundService&) = delete;

  virtual bool has(std::string_view name) const = 0;
  // Repetitions of 0 or less loop until stopped. Volume is clamped to 0..1.
  PlaybackId play(Scope& owner, std::string_view name, int repetitions = 1, double volume = 1.0);
  // Only a running playback changes; volume is clamped to 0..1.
  void setVolume(PlaybackId id, double volume);
  // Ids that ended already, or never were, are ignored.
  void stop(PlaybackId id);
  void stopAll();
  bool playing(PlaybackId id);

 protected:
  virtual void start(PlaybackId id, std::string_view name, int repetitions, double volume) = 0;
  virtual void changeVolume(PlaybackId id, double volume) = 0;
  virtual void halt(PlaybackId id) = 0;
  virtual void haltAll() = 0;
  virtual bool isPlaying(PlaybackId id) = 0;

 private:
  struct Owned {
    std::vector<PlaybackId> ids;
    std::size_t tidyAt = 16;
  };
  void own(Scope& owner, PlaybackId id);
  void endScope(Scope* scope);

  PlaybackId nextId_ = 1;
  std::unordered_map<Scope*, Owned> owned_;
  // Scopes' clean-ups hold a weak reference, so a scope that outlives the service does nothing.
  std::shared_ptr<SoundService*> self_;
};

}  // namespace latchkey
