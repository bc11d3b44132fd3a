// Play start: every slot set from the store (or emptied when there is no saved game) and
// wired for pressing and the tooltip; releases anywhere on the stage end a drag.
#include "engine/core/game_container.hpp"
#include "platform/stage/stage.hpp"
#include "platform/store/list_json.hpp"
#include "platform/store/store_batch.hpp"

namespace latchkey::engine {
namespace {

void showEmpty(Clip& clip) {
  clip.gotoAndStop(1);
  clip.setVisible(false);
}

// Whether a saved slot's frame element names one of the game's items.
bool isItemFrameIn(const StoreElement& element, std::size_t itemCount) {
  const std::int64_t* frame = std::get_if<std::int64_t>(&element);
  return frame && *frame >= 1 && std::uint64_t(*frame) < itemCount;
}

template <class T>
T elementOr(const StoreList& list, std::size_t index, T fallback) {
  const T* value = std::get_if<T>(&list[index]);
  return value ? *value : fallback;
}

void listenOnStage(GameContainer& game) {
  Clip& root = game.services().stage.root();
  root.on(EventType::Release, &game, &GameContainer::upFun);
  root.on(EventType::PointerLeftStage, &game, &GameContainer::upFun1);
  if (game.stageListenersCleanupRegistered) return;
  game.stageListenersCleanupRegistered = true;
  // The stage outlives the game; an unloaded game must leave no listener on it.
  game.services().scope.onEnd([&root, game = &game] {
    root.off(EventType::Release, game, &GameContainer::upFun);
    root.off(EventType::PointerLeftStage, game, &GameContainer::upFun1);
  });
}

}  // namespace

void GameContainer::hideinventary() {
  StoreBatch batch(*sharedobj);
  posXarray.clear();
  posYarray.clear();
  bool savedGame = saved();
  std::vector<std::string> dropped;
  for (int k = 1; k <= slotCount(); ++k) {
    Clip* clip = slot(k);
    if (!clip) continue;
    std::string key = "inven" + std::to_string(k);
    std::optional<StoreList> list = savedGame ? sharedobj->getList(key) : std::nullopt;
    if (!savedGame) sharedobj->setList(key, {});
    bool occupied = list && list->size() >= 4;
    if (occupied && !isItemFrameIn((*list)[2], strInventoryObject.size())) {
      // No item has that frame: the slot would show a blank or another item.
      dropped.push_back(key + " " + encodeList(*list));
      keepRepair([&] { sharedobj->setList(key, {}); });
      occupied = false;
    }
    if (occupied) {
      placed[k] = elementOr(*list, 0, false);
      clip->setVisible(elementOr(*list, 1, false));
      clip->gotoAndStop(int(elementOr<std::int64_t>(*list, 2, 1)));
      strName[k] = elementOr<std::string>(*list, 3, {});
    } else {
      placed[k] = false;
      showEmpty(*clip);
    }
    clip->setChildrenTakeInput(false);
    clip->on(EventType::Press, this, &GameContainer::downFun);
    clip->on(EventType::PointerEnter, this, &GameContainer::mouseOver);
    clip->on(EventType::PointerLeave, this, &GameContainer::mouseOut);
    posXarray.push_back(clip->x());
    posYarray.push_back(clip->y());
  }
  reportDropped(dropped);
  listenOnStage(*this);
}

}  // namespace latchkey::engine
