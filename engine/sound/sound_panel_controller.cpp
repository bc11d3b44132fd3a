#include "engine/sound/sound_panel_controller.hpp"

#include <cmath>

#include "engine/core/game_container.hpp"
#include "engine/sound/game_music.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey::engine {

SoundPanelController::~SoundPanelController() {
  // The panel may outlive its controller inside the timeline; it must not call back.
  if (panel_) unbind();
}

void SoundPanelController::init(Clip::Ptr panel, GameContainer& container) {
  panel_ = std::move(panel);
  container_ = &container;
  knob_ = panel_->find("volumeslider.mc");
  panel_->child("effectsoundBtn")->gotoAndStop(1);
  panel_->child("bgsoundBtn")->gotoAndStop(1);
  dragging_ = false;
  rangeStart_ = knob_->x();

  panel_->child("effectsoundBtn")->on(EventType::Touch, this, &SoundPanelController::effectcontrol);
  panel_->child("bgsoundBtn")->on(EventType::Touch, this, &SoundPanelController::bgcontrol);
  knob_->on(EventType::Press, this, &SoundPanelController::dragSlider);
  panel_->on(EventType::Release, this, &SoundPanelController::dropSlider);
  panel_->child("_closeBtn")->on(EventType::Touch, this, &SoundPanelController::closefun);
  panel_->on(EventType::RemovedFromStage, this, &SoundPanelController::died);
  bound_ = true;

  knob_->setX(rangeStart_ + container.volumse * kRange);
  stopTitleMusic(container);
  Soundinit();
  panel_->setVisible(false);
}

void SoundPanelController::Soundinit() {
  GameContainer& game = *container_;
  SoundService& sound = game.services().sound;
  sound.stop(background_);
  if (game.bgsoundon) {
    background_ =
        sound.play(game.services().scope, game.config().backgroundLoop, kLoopForever, game.volumse);
    panel_->child("bgsoundBtn")->gotoAndStop(1);
  } else {
    background_ = 0;
    sound.stopAll();
    panel_->child("bgsoundBtn")->gotoAndStop(2);
  }
}

void SoundPanelController::effectcontrol(Event&) {
  container_->effctsound = !container_->effctsound;
  panel_->child("effectsoundBtn")->gotoAndStop(container_->effctsound ? 1 : 2);
}

void SoundPanelController::bgcontrol(Event&) {
  container_->bgsoundon = !container_->bgsoundon;
  container_->musicWanted = container_->bgsoundon;
  Soundinit();
}

void SoundPanelController::dragSlider(Event&) {
  dragging_ = true;
  container_->services().stage.startDrag(*knob_, false, Rect{rangeStart_, knob_->y(), kRange, 0});
}

void SoundPanelController::dropSlider(Event&) {
  // Another drag (an item from the bar) is not the knob's to end.
  if (!dragging_) return;
  dragging_ = false;
  container_->services().stage.stopDrag();
}

void SoundPanelController::checkSlider(Event&) {
  if (!panel_->visible()) return;
  int reading = int(std::lround(knob_->x() - rangeStart_));
  if (reading == lastReading_) return;
  lastReading_ = reading;
  container_->volumse = reading / kRange;
  container_->services().sound.setVolume(background_, container_->volumse);
}

void SoundPanelController::opened() {
  // Read on every frame while the panel shows; a hidden panel has nothing to read, and a
  // listener left bound would keep every frame of play busy. A panel that has left the
  // display answers nothing any more.
  if (!bound_) return;
  panel_->on(EventType::EnterFrame, this, &SoundPanelController::checkSlider);
}

void SoundPanelController::closefun(Event&) {
  panel_->setVisible(false);
  panel_->off(EventType::EnterFrame, this, &SoundPanelController::checkSlider);
}

void SoundPanelController::died(Event&) {
  unbind();
}

void SoundPanelController::unbind() {
  bound_ = false;
  panel_->offAll(this);
  knob_->offAll(this);
  for (const char* button : {"effectsoundBtn", "bgsoundBtn", "_closeBtn"})
    if (Clip* clip = panel_->child(button)) clip->offAll(this);
}

}  // namespace latchkey::engine
