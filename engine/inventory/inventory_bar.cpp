// The inventory bar's slots: finding a free one, removing and putting back items by frame,
// closing gaps and writing every slot to the store.
#include "engine/core/game_container.hpp"
#include "platform/store/store_batch.hpp"

namespace latchkey::engine {

Clip* GameContainer::slot(int k) const {
  if (k < 1 || k > slotCount()) return nullptr;
  return find("mcContent.mcContainer.i" + std::to_string(k));
}

int GameContainer::checkEmpyplace() const {
  for (int k = 1; k <= slotCount(); ++k)
    if (!placed[k]) return k;
  return 0;
}

void GameContainer::visiblefalse(int frame) {
  for (int k = 1; k <= slotCount(); ++k) {
    Clip* clip = slot(k);
    if (!clip || clip->currentFrame() != frame) continue;
    clip->setVisible(false);
    placed[k] = false;
    rearrange();
    return;
  }
}

void GameContainer::visibletrue(int frame) {
  for (int k = 1; k <= slotCount(); ++k) {
    Clip* clip = slot(k);
    if (!clip || clip->currentFrame() != frame) continue;
    clip->setVisible(true);
    placed[k] = true;
    rearrange();
    return;
  }
}

// Closes the first gap only: the items behind it shift down one slot until two free slots
// meet. An item hidden for its inspect view stays hidden and takes `lastobj` along.
void GameContainer::rearrange() {
  for (int k = 1; k < slotCount(); ++k) {
    if (placed[k]) continue;
    if (!placed[k + 1]) {
      restore();
      return;
    }
    Clip* to = slot(k);
    Clip* from = slot(k + 1);
    if (!to || !from) continue;
    bool hidden = !from->visible();
    from->setVisible(false);
    to->setVisible(!hidden);
    if (hidden) lastobj = to->name();
    to->gotoAndStop(from->currentFrame());
    strName[k] = strName[k + 1];
    placed[k + 1] = false;
    placed[k] = true;
  }
  restore();
}

void GameContainer::restore() {
  StoreBatch batch(*sharedobj);
  for (int k = 1; k <= slotCount(); ++k) {
    Clip* clip = slot(k);
    StoreList list;
    // Stored as visible even while hidden for an inspect view: a continued game shows it.
    if (placed[k] && clip)
      list = {true, true, std::int64_t{clip->currentFrame()}, std::string(strName[k])};
    sharedobj->setList("inven" + std::to_string(k), list);
  }
}

}  // namespace latchkey::engine
