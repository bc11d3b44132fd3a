// Wiring of the screens' controls. Every screen names children that its art may leave out
// (a game without a share button, a fixture without the logo); a missing one is skipped.
#pragma once

#include "engine/core/game_container.hpp"

namespace latchkey::engine {

inline void wire(Clip* clip, EventType type, GameContainer& game,
                 void (GameContainer::*handler)(Event&)) {
  if (clip) clip->on(type, &game, handler);
}

inline void unwire(Clip* clip, EventType type, GameContainer& game,
                   void (GameContainer::*handler)(Event&)) {
  if (clip) clip->off(type, &game, handler);
}

inline void showFrame(Clip* clip, int frame) {
  if (clip) clip->gotoAndStop(frame);
}

inline void show(Clip* clip, bool visible) {
  if (clip) clip->setVisible(visible);
}

// The more-games and share buttons that the title, the instructions and the HUD all carry.
inline void wireShareButtons(Clip& holder, GameContainer& game) {
  wire(holder.child("zorbbtn"), EventType::Press, game, &GameContainer::moregameclickfun);
  wire(holder.child("google_btn"), EventType::Press, game, &GameContainer::google_btnclickfun);
  wire(holder.child("facebook_btn"), EventType::Press, game, &GameContainer::facebook_btnclickfun);
  wire(holder.child("twitter_btn"), EventType::Press, game, &GameContainer::twitter_btnclickfun);
}

}  // namespace latchkey::engine
