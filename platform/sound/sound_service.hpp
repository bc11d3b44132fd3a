// Playing the library's sounds by name. The games see only this interface, so a phone
// build can bring its own provider. Every playback belongs to a Scope: when the scope
// ends (a scene closes, a module unloads) its playbacks stop. Either of the service and
// the scope may go first.
//
// A caller may add sounds of its own (a module's music) for as long as a scope lasts. The
// provider makes them when it suits it, off the caller's thread; a playback asked for
// before its sound is made counts as playing and is heard once the sound is ready.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sound/pcm.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey {

// 0 is never a playback: it is what play() returns for a sound it does not know.
using PlaybackId = std::uint64_t;

// Makes the samples of an added sound; it may run on another thread.
using SoundMaker = std::function<Pcm()>;

class SoundService {
 public:
  SoundService();
  virtual ~SoundService();
  SoundService(const SoundService&) = delete;
  SoundService& operator=(const SoundService&) = delete;

  bool has(std::string_view name) const;
  // Adds `name` until `owner` ends, which stops its playbacks and frees it. Adding a name
  // that another scope added replaces that sound; a name of the library throws
  // std::invalid_argument.
  void add(Scope& owner, std::string name, SoundMaker make);
  // Repetitions of 0 or less loop until stopped. Volume is clamped to 0..1.
  PlaybackId play(Scope& owner, std::string_view name, int repetitions = 1, double volume = 1.0);
  // Only a running playback changes; volume is clamped to 0..1.
  void setVolume(PlaybackId id, double volume);
  // Ids that ended already, or never were, are ignored.
  void stop(PlaybackId id);
  void stopAll();
  bool playing(PlaybackId id);
  // Whether any playback of the sound `name` is running.
  bool playingSound(std::string_view name);

 protected:
  // The provider's own sounds, there without being added.
  virtual bool knows(std::string_view name) const = 0;
  virtual void load(const std::string& name, SoundMaker make) = 0;
  virtual void unload(const std::string& name) = 0;
  virtual void start(PlaybackId id, std::string_view name, int repetitions, double volume) = 0;
  virtual void changeVolume(PlaybackId id, double volume) = 0;
  virtual void halt(PlaybackId id) = 0;
  virtual void haltAll() = 0;
  virtual bool isPlaying(PlaybackId id) = 0;

 private:
  struct Owned {
    std::vector<PlaybackId> ids;
    std::size_t tidyAt = 16;
    std::vector<std::string> sounds;  // added by the scope
  };
  Owned& ownedBy(Scope& owner);
  void own(Scope& owner, PlaybackId id, std::string_view name);
  void endScope(Scope* scope);

  PlaybackId nextId_ = 1;
  std::unordered_map<Scope*, Owned> owned_;
  std::unordered_map<PlaybackId, std::string> soundOf_;
  std::map<std::string, Scope*, std::less<>> addedBy_;
  // Scopes' clean-ups hold a weak reference, so a scope that outlives the service does nothing.
  std::shared_ptr<SoundService*> self_;
};

}  // namespace latchkey
