// The dial lock: dials that turn one value per touch, and a lock button that opens the lock
// once every dial shows its answer and the clue behind the combination has been seen.
#include "engine/core/game_container.hpp"

namespace latchkey::engine {
namespace {

Clip* dialOf(const GameContainer::DialLock& lock, int k) {
  Clip::Ptr clip = lock.lock.lock();
  return clip ? clip->child(lock.prefix + std::to_string(k)) : nullptr;
}

bool showsAnswer(const GameContainer::DialLock& lock) {
  for (int k = 1; k <= lock.dials; ++k) {
    Clip* dial = dialOf(lock, k);
    if (!dial || k >= int(lock.answers.size()) || dial->currentFrame() != lock.answers[k])
      return false;
  }
  return true;
}

}  // namespace

void GameContainer::openLock(Clip* lock, int dials, const std::string& variable,
                             std::vector<int> answers, const std::string& clueVariable,
                             const std::string& label, const std::string& prefix,
                             const std::string& sound, Clip* button, int base) {
  if (!lock) return;
  lock->stop();
  dialLock = {lock->weak_from_this(),
              dials,
              variable,
              base + 1,
              std::move(answers),
              clueVariable,
              label,
              prefix,
              sound,
              button ? button->weak_from_this() : std::weak_ptr<Clip>{}};
  for (int k = 1; k <= dials; ++k)
    if (Clip* dial = dialOf(dialLock, k)) {
      dial->stop();
      dial->on(EventType::Touch, this, &GameContainer::clk_fun);
    }
  if (button) {
    button->stop();
    button->on(EventType::Touch, this, &GameContainer::checkfun_open);
  }
}

void GameContainer::clk_fun(Event& e) {
  Clip* dial = e.currentTarget;
  dial->gotoAndStop(dial->currentFrame() + 1);
  playsound("click");
  // The last frame is the wrap-around point, never a value the dial rests on.
  if (dial->currentFrame() == dial->totalFrames()) dial->gotoAndStop(1);
}

void GameContainer::checkfun_open(Event&) {
  // A lock set up without a button has nothing to open with.
  Clip::Ptr button = dialLock.button.lock();
  Clip::Ptr lock = dialLock.lock.lock();
  if (!button || !lock || button->currentFrame() != 1) return;
  if (!showsAnswer(dialLock)) return;
  if (!dialLock.clueVariable.empty() && var(dialLock.clueVariable) == 0) return;

  for (int k = 1; k <= dialLock.dials; ++k)
    if (Clip* dial = dialOf(dialLock, k))
      dial->off(EventType::Touch, this, &GameContainer::clk_fun);
  if (!dialLock.sound.empty()) playsound(dialLock.sound);
  enablefalse();
  setVar(dialLock.variable, dialLock.valueToWrite);
  button->gotoAndStop(2);
  lock->gotoAndPlay(dialLock.label);
}

}  // namespace latchkey::engine
