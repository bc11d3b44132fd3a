// A game module while it is loaded: its root clip, whose child "gamecontainer" is the
// module's engine instance. A module that owns more than its clips (an engine, a sound
// bank) derives from this and keeps them as members, so they live exactly as long as the
// module; they are destroyed after the module's scope has ended and run its clean-ups.
#pragma once

#include "platform/stage/clip.hpp"

namespace latchkey {

class LoadedModule {
 public:
  explicit LoadedModule(Clip::Ptr root) : root_(std::move(root)) {}
  virtual ~LoadedModule() = default;
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  const Clip::Ptr& root() const { return root_; }

  // The host lowered its pause cover. Going to the background stopped every sound, and only
  // the module knows which of its own (its background music) should start again.
  virtual void resumeAfterPause() {}
  // Whether the player left the module's music on, for the host's own music to follow.
  virtual bool musicWanted() const { return true; }

 private:
  Clip::Ptr root_;
};

}  // namespace latchkey
