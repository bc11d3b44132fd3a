#include "platform/sound/sound_service.hpp"

#include <algorithm>
#include <cmath>

namespace latchkey {
namespace {

double clampedVolume(double volume) {
  if (std::isnan(volume)) return 0;
  return std::clamp(volume, 0.0, 1.0);
}

}  // namespace

SoundService::SoundService() : self_(std::make_shared<SoundService*>(this)) {}

SoundService::~SoundService() = default;

PlaybackId SoundService::play(Scope& owner, std::string_view name, int repetitions, double volume) {
  if (!has(name)) return 0;
  const PlaybackId id = nextId_++;
  start(id, name, repetitions, clampedVolume(volume));
  own(owner, id);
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

void SoundService::own(Scope& owner, PlaybackId id) {
  auto [it, first] = owned_.try_emplace(&owner);
  if (first) {
    owner.onEnd([service = std::weak_ptr<SoundService*>(self_), scope = &owner] {
      if (auto alive = service.lock()) (*alive)->endScope(scope);
    });
  }
  Owned& owned = it->second;
  owned.ids.push_back(id);
  // A long-lived scope playing many short sounds must not keep every id it ever had.
  if (owned.ids.size() >= owned.tidyAt) {
    std::erase_if(owned.ids, [this](PlaybackId p) { return !playing(p); });
    owned.tidyAt = std::max<std::size_t>(16, 2 * owned.ids.size());
  }
}

void SoundService::endScope(Scope* scope) {
  auto it = owned_.find(scope);
  if (it == owned_.end()) return;
  const std::vector<PlaybackId> ids = std::move(it->second.ids);
  owned_.erase(it);
  for (PlaybackId id : ids) stop(id);
}

}  // namespace latchkey
