// The sound panel's controller (`soundMc`), one per play start: the music and effects
// switches, the volume knob and the background loop.
#pragma once

#include "platform/sound/sound_service.hpp"
#include "platform/stage/clip.hpp"

namespace latchkey::engine {

class GameContainer;

class SoundPanelController {
 public:
  // The knob's horizontal drag range, from its place in the panel art.
  static constexpr double kRange = 200;

  SoundPanelController() = default;
  ~SoundPanelController();
  SoundPanelController(const SoundPanelController&) = delete;
  SoundPanelController& operator=(const SoundPanelController&) = delete;

  void init(Clip::Ptr panel, GameContainer& container);
  // The panel has just been shown.
  void opened();
  void Soundinit();
  void effectcontrol(Event& e);
  void bgcontrol(Event& e);
  void dragSlider(Event& e);
  void dropSlider(Event& e);
  void checkSlider(Event& e);
  void closefun(Event& e);
  void died(Event& e);

  PlaybackId background() const { return background_; }
  bool dragging() const { return dragging_; }

 private:
  void unbind();

  Clip::Ptr panel_;
  GameContainer* container_ = nullptr;
  Clip* knob_ = nullptr;
  double rangeStart_ = 0;
  PlaybackId background_ = 0;
  int lastReading_ = 0;
  bool dragging_ = false;
  bool bound_ = false;
};

}  // namespace latchkey::engine
