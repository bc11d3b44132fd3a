/*
 * Tracks which scope owns which playback and which added sound, and leaves the sounding to the
 * provider through the virtual calls. A playback gets an id, is started and is then recorded under
 * its scope, whose end halts its playbacks and unloads the sounds it added. The maps owned_,
 * soundOf_ and addedBy_ have to agree, so a change to one usually needs its counterpart in
 * another.
 */
#include "platform/sound/sound_service.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace latchkey {
namespace {

double clampedVolume(double volume) {
  // NaN compares false with both bounds, so std::clamp would pass it on to the provider.
  if (std::isnan(volume)) return 0;
  return std::clamp(volume, 0.0, 1.0);
}

}  // namespace

SoundService::SoundService() : self_(std::make_shared<SoundService*>(this)) {}

SoundService::~SoundService() = default;

bool SoundService::has(std::string_view name) const {
  return addedBy_.count(name) != 0 || knows(name);
}

void SoundService::add(Scope& owner, std::string name, SoundMaker make) {
  if (knows(name)) throw std::invalid_argument("sound " + name + " is in the sound library");
  if (auto it = addedBy_.find(name); it != addedBy_.end()) {
    // The former owner forgets the name, or its end would unload the replacement made below.
    std::erase(owned_[it->second].sounds, name);
    unload(name);
  }
  addedBy_[name] = &owner;
  ownedBy(owner).sounds.push_back(name);
  load(name, std::move(make));
}

PlaybackId SoundService::play(Scope& owner, std::string_view name, int repetitions, double volume) {
  if (!has(name)) return 0;
  const PlaybackId id = nextId_++;
  start(id, name, repetitions, clampedVolume(volume));
  own(owner, id, name);
  return id;
}

void SoundService::setVolume(PlaybackId id, double volume) {
  if (playing(id)) changeVolume(id, clampedVolume(volume));
}

void SoundService::stop(PlaybackId id) {
  if (playing(id)) halt(id);
}

void SoundService::stopAll() {
  haltAll();
}

bool SoundService::playing(PlaybackId id) {
  return id != 0 && isPlaying(id);
}

bool SoundService::playingSound(std::string_view name) {
  for (const auto& [id, sound] : soundOf_)
    if (sound == name && playing(id)) return true;
  return false;
}

SoundService::Owned& SoundService::ownedBy(Scope& owner) {
  auto [it, first] = owned_.try_emplace(&owner);
  if (first) {
    // Registered once per entry, since `first` is true just when the entry is created.
    owner.onEnd([service = std::weak_ptr<SoundService*>(self_), scope = &owner] {
      if (auto alive = service.lock()) (*alive)->endScope(scope);
    });
  }
  return it->second;
}

void SoundService::own(Scope& owner, PlaybackId id, std::string_view name) {
  Owned& owned = ownedBy(owner);
  owned.ids.push_back(id);
  soundOf_.emplace(id, name);
  // A long-lived scope playing many short sounds must not keep every id it ever had.
  if (owned.ids.size() >= owned.tidyAt) {
    std::erase_if(owned.ids, [this](PlaybackId p) {
      if (playing(p)) return false;
      soundOf_.erase(p);
      return true;
    });
    // With 20 ids still running the next sweep waits for 40, so sweeps stay rare as the list
    // grows.
    owned.tidyAt = std::max<std::size_t>(16, 2 * owned.ids.size());
  }
}

void SoundService::endScope(Scope* scope) {
  auto it = owned_.find(scope);
  if (it == owned_.end()) return;
  // Taken out of the map first, so the loops below do not depend on it while the provider is
  // called.
  const Owned owned = std::move(it->second);
  owned_.erase(it);
  for (PlaybackId id : owned.ids) {
    stop(id);
    soundOf_.erase(id);
  }
  for (const std::string& name : owned.sounds) {
    addedBy_.erase(name);
    unload(name);
  }
}

}  // namespace latchkey
