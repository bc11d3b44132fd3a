// Stand-ins until the sound panel's real definitions land.
#include "engine/sound_panel_controller.hpp"

namespace latchkey::engine {

// Gives the sound panel a defaulted destructor and handlers that do nothing. Defaulting it here
// means the members' types must be complete in this file.
SoundPanelController::~SoundPanelController() = default;
// Keeps neither argument: the clip pointer is released on return.
void SoundPanelController::init(Clip::Ptr, GameContainer&) {}
void SoundPanelController::Soundinit() {}
void SoundPanelController::effectcontrol(Event&) {}
void SoundPanelController::bgcontrol(Event&) {}
void SoundPanelController::dragSlider(Event&) {}
void SoundPanelController::dropSlider(Event&) {}
void SoundPanelController::checkSlider(Event&) {}
void SoundPanelController::closefun(Event&) {}
void SoundPanelController::died(Event&) {}

}  // namespace latchkey::engine
