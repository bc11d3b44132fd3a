// Sound effects, and opening the sound panel from the HUD.
#include "engine/core/game_container.hpp"
#include "engine/sound/sound_panel_controller.hpp"
#include "platform/sound/sound_service.hpp"

namespace latchkey::engine {

void GameContainer::playsound(const std::string& name) {
  if (!effctsound) return;
  services().sound.play(services().scope, name, 1, volumse);
}

void GameContainer::soundActions(Event&) {
  if (!_soundmc) return;
  _soundmc->setVisible(true);
  if (soundMc) soundMc->opened();
  for (const char* caption : {"musicMc", "effectMc", "_soundmc1"})
    applyLanguage(_soundmc->child(caption));
}

}  // namespace latchkey::engine
