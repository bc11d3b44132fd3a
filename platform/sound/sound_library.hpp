// The app's sounds, by the class names the games ask for. None is read from disk: each is
// synthesised when a sound service starts, so every build ships the same sounds.
#pragma once

#include <span>
#include <string_view>

#include "platform/sound/pcm.hpp"

namespace latchkey {

struct SoundRecipe {
  std::string_view name;
  std::string_view use;
  // Made to be repeated: its end runs straight into its start.
  bool loops;
  Pcm (*render)();
};

std::span<const SoundRecipe> soundLibrary();
// Null for a name the library does not hold.
const SoundRecipe* findSound(std::string_view name);

}  // namespace latchkey
