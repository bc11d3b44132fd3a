// Stand-ins until this area's real definitions land; each is removed as its real one arrives.
#include "engine/game_container.hpp"

namespace latchkey::engine {

// Gives the slot, pickup, drag, tooltip, scroll and scene-change methods bodies that return at
// once and leave slots, store and scene as they were. Only `checkEmpyplace` and `slot` hand back a
// value, and both answer "none".
void GameContainer::clickFunction(int, const std::string&, int) {}
// Slot numbers start at 1, so 0 means that no slot is free.
int GameContainer::checkEmpyplace() const {
  return 0;
}
void GameContainer::tweenOncompleteFunction(int, int, Clip::Ptr, const std::string&) {}
void GameContainer::OncompleteFunction(int, int, Clip::Ptr, const std::string&) {}
void GameContainer::OncompleteFunction1() {}
void GameContainer::visiblefalse(int) {}
void GameContainer::visibletrue(int) {}
void GameContainer::rearrange() {}
void GameContainer::restore() {}
void GameContainer::hideinventary() {}
void GameContainer::mouseOver(Event&) {}
void GameContainer::mouseOut(Event&) {}
void GameContainer::ScrollbarContentExampleView() {}
void GameContainer::update(double) {}
// Null for every number, so a caller has to test the result before using it.
Clip* GameContainer::slot(int) const {
  return nullptr;
}
void GameContainer::zoomFun(Event&) {}
void GameContainer::downFun(Event&) {}
void GameContainer::upFun(Event&) {}
void GameContainer::upFun1(Event&) {}
void GameContainer::inerwindowfun() {}
void GameContainer::removel() {}
void GameContainer::showRoomPieces(bool) {}

}  // namespace latchkey::engine
