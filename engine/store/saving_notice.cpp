// The notice that progress is not being saved: the save folder could not be written, so
// the game plays on from memory and tells the player, in the chosen language, above play.
// It answers no touch; it takes the place of the room notice at the room's foot, where no
// game's room has anything to touch, and that notice gives way to it.
#include "engine/core/game_container.hpp"
#include "platform/art/library.hpp"
#include "platform/store/fallback_store.hpp"

namespace latchkey::engine {
namespace {

// The room notice's place: clear of the room arrows and of the bar.
constexpr double kNoticeX = 448;
constexpr double kNoticeY = 448;

}  // namespace

bool GameContainer::savingProgress() const {
  return !store_ || store_->saving();
}

void GameContainer::showNotSavingNotice() {
  if (savingProgress()) return;
  if (!notSavingNotice_) {
    notSavingNotice_ = services_.library.create("NotSavingNotice", "notSavingNotice");
    if (!notSavingNotice_) return;
    notSavingNotice_->setPosition(kNoticeX, kNoticeY);
    notSavingNotice_->setTakesInput(false);
    notSavingNotice_->setChildrenTakeInput(false);
  }
  containerClip_->addChild(notSavingNotice_);
  applyLanguage(notSavingNotice_.get());
  if (mcGamePlayUI)
    for (const char* piece : {"mcNewGameInfo", "mcNewGameInfotxt"})
      if (Clip* clip = mcGamePlayUI->child(piece)) clip->setVisible(false);
}

}  // namespace latchkey::engine
