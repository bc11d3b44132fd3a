// Tweens: motion made by code. A tween moves, scales or fades one clip from where it is
// to given values over a duration, along an easing curve, then calls back.
//
// Values are set once per frame from the clock's time, so a slow frame rate skips steps
// but never stretches the motion; the tween ends exactly at its duration with the final
// values applied, then its callback runs. A zero duration applies on the next turn of the
// scheduler. A new tween of a property takes it over from any older tween of the same
// clip; an older tween left with nothing to move ends without calling back. Ending the
// scope a tween was started in cancels it, also without calling back. A running tween
// keeps its clip alive.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/stage/clip.hpp"
#include "platform/time/easing.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey {

using TweenId = std::uint64_t;

// The values to arrive at; properties left empty are not touched.
struct TweenTo {
  std::optional<double> x{};
  std::optional<double> y{};
  std::optional<double> scaleX{};
  std::optional<double> scaleY{};
  std::optional<double> alpha{};
};

class Tweens {
 public:
  // The scheduler must outlive this object.
  explicit Tweens(Scheduler& scheduler);
  // Cancels every running tween, without calling back.
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // A call that names no curve gets Easing::Default (QuadOut). A null clip is refused with
  // std::invalid_argument.
  TweenId start(Scope& scope, Clip::Ptr clip, TweenTo to, double ms,
                Easing easing = Easing::Default, std::function<void()> onComplete = {});
  TweenId start(Scope& scope, Clip::Ptr clip, TweenTo to, double ms,
                std::function<void()> onComplete) {
    return start(scope, std::move(clip), to, ms, Easing::Default, std::move(onComplete));
  }
  // Stops the tween where it is, without calling back. Unknown or ended ids are ignored.
  void cancel(TweenId id);
  bool running(TweenId id) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace latchkey
