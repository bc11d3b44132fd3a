// The four take-object channels: a touch on an offered object starts its item's pickup.
#include "engine/core/game_container.hpp"

namespace latchkey::engine {
namespace {

HandlerKey channelKey(GameContainer& game, int channel) {
  return HandlerKey::named(&game.takeObject[channel], "object_taken");
}

// `taken` is what the object was offered with: a later set-up of the channel for another
// object (a room shows several close-ups' clips at once) does not change what this one gives.
void takeObject(GameContainer& game, int channel, const GameContainer::TakeObject& taken,
                Event& e) {
  // A full bar takes nothing: the object stays where it is, still offered.
  if (game.checkEmpyplace() == 0) return;
  // The touched clip rather than the remembered one: a channel set up again elsewhere
  // may remember a clip whose scene has gone.
  Clip* object = e.currentTarget;
  game.playsound("itemcollect");
  object->setVisible(false);
  game.clickFunction(taken.frame, taken.variable, taken.base);
  object->off(EventType::Touch, channelKey(game, channel));
}

void offer(GameContainer& game, int channel, Clip* object, int frame, const std::string& variable,
           int base) {
  GameContainer::TakeObject& taken = game.takeObject.at(channel);
  taken = {object, frame, variable, base};
  object->on(EventType::Touch, channelKey(game, channel),
             [&game, channel, taken](Event& e) { takeObject(game, channel, taken, e); });
}

}  // namespace

void GameContainer::object_takenfun(Clip* object, int frame, const std::string& variable,
                                    int base) {
  offer(*this, 1, object, frame, variable, base);
}

void GameContainer::object_takenfun2(Clip* object, int frame, const std::string& variable,
                                     int base) {
  offer(*this, 2, object, frame, variable, base);
}

void GameContainer::object_takenfun3(Clip* object, int frame, const std::string& variable,
                                     int base) {
  offer(*this, 3, object, frame, variable, base);
}

void GameContainer::object_takenfun4(Clip* object, int frame, const std::string& variable,
                                     int base) {
  offer(*this, 4, object, frame, variable, base);
}

void GameContainer::offerObject(int channel, Clip* object, int frame, const std::string& variable,
                                int takenLevel) {
  if (!object) return;
  int level = var(variable);
  if (level >= takenLevel)
    object->setVisible(false);
  else
    offer(*this, channel, object, frame, variable, level);
}

}  // namespace latchkey::engine
