// The pickup flight: a copy of the item flies from the touch point into the first free slot;
// only when it lands does the item count as taken. Input stays locked for the whole flight.
#include "engine/core/game_container.hpp"
#include "platform/art/library.hpp"
#include "platform/stage/stage.hpp"
#include "platform/store/store_batch.hpp"

namespace latchkey::engine {
namespace {

constexpr double kFlightMs = 800;
constexpr double kLandedScale = 0.5;

}  // namespace

void GameContainer::clickFunction(int frame, const std::string& variable, int base) {
  int k = checkEmpyplace();
  Clip* target = slot(k);
  // A full bar takes nothing: the object stays offered and nothing changes.
  if (!target) return;
  Clip::Ptr flying = services().library.create("InventorySlot", "_tween1");
  if (!flying) return;
  enablefalse();
  valueOnArrival = base + 1;
  flying->gotoAndStop(frame);
  Point start = gameMc->stageToLocal(services().stage.pointer());
  flying->setPosition(start.x, start.y);
  gameMc->addChild(flying);
  Point end = gameMc->stageToLocal(target->localToStage({0, 0}));
  TweenTo to;
  to.x = end.x;
  to.y = end.y;
  to.scaleX = kLandedScale;
  to.scaleY = kLandedScale;
  tweens.start(services().scope, flying, to, kFlightMs, [this, k, frame, flying, variable] {
    tweenOncompleteFunction(k, frame, flying, variable);
  });
}

void GameContainer::tweenOncompleteFunction(int slotNumber, int frame, Clip::Ptr flying,
                                            const std::string& variable) {
  OncompleteFunction(slotNumber, frame, std::move(flying), variable);
  OncompleteFunction1();
}

void GameContainer::OncompleteFunction(int slotNumber, int frame, Clip::Ptr flying,
                                       const std::string& variable) {
  StoreBatch batch(*sharedobj);
  placed[slotNumber] = true;
  std::string identity = "i" + std::to_string(frame);
  if (Clip* landed = slot(slotNumber)) {
    landed->setVisible(true);
    landed->gotoAndStop(frame);
  }
  sharedobj->setList("inven" + std::to_string(slotNumber),
                     {true, true, std::int64_t{frame}, identity});
  setVar(variable, valueOnArrival);
  strName[slotNumber] = identity;
  gameMc->removeChild(flying.get());
  writeSavedMarker();
}

void GameContainer::OncompleteFunction1() {
  enabletrue();
}

}  // namespace latchkey::engine
