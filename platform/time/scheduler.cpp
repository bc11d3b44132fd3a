/*
 * Runs timers and frame callbacks on a clock that advanceTo moves. It takes the earliest due timer
 * or frame, sets now_ to that time, runs it and repeats until nothing more is due by the target.
 * Timers sit in timers_ by id and in queue_ by due time and order, and the two must change
 * together. A Scope holds the ids of what was started under it and drops them when it ends.
 */
#include "platform/time/scheduler.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace latchkey {
namespace {

constexpr Micros kEndOfTime = std::numeric_limits<Micros>::max();

// The clock's sum that stops at its end rather than wrapping into the past.
Micros later(Micros time, Micros delay) {
  // Compares by subtraction so that the test itself cannot overflow; time must not be negative.
  return delay > kEndOfTime - time ? kEndOfTime : time + delay;
}

}  // namespace

Micros microsFromMs(double ms) {
  if (std::isnan(ms)) return 0;
  // 2^63 itself does not fit, so the comparison must be >=.
  constexpr double kLimit = 9223372036854775808.0;
  double micros = ms * 1000;
  if (micros >= kLimit) return kEndOfTime;
  if (micros <= -kLimit) return std::numeric_limits<Micros>::min();
  // Fractions of a microsecond are cut off: 1.5 ms gives 1500, 0.0005 ms gives 0.
  return Micros(micros);
}

Scope::Scope(Scheduler& scheduler) : scheduler_(scheduler) {}

Scope::~Scope() {
  end();
}

void Scope::onEnd(std::function<void()> cleanup) {
  cleanups_.push_back(std::move(cleanup));
}

void Scope::end() {
  // The ids are taken out first, so the set is not changed while it is walked. Cleanups then run
  // newest first, each leaving the list before it runs, so one that calls end again is not
  // repeated.
  std::set<TimerId> timers;
  timers.swap(timers_);
  for (TimerId id : timers) scheduler_.remove(id);
  while (!cleanups_.empty()) {
    auto cleanup = std::move(cleanups_.back());
    cleanups_.pop_back();
    cleanup();
  }
}

Scheduler::Scheduler(int framesPerSecond) : fps_(std::max(1, framesPerSecond)) {}

Scheduler::~Scheduler() = default;

Micros Scheduler::frameDue(std::uint64_t index) const {
  // Worked out from the index each time, so rounding does not add up: at 60 frames per second,
  // frames 1, 2 and 3 are due at 16666, 33333 and 50000.
  return Micros(index) * 1'000'000 / fps_;
}

TimerId Scheduler::add(Scope& scope, Micros due, Micros interval, std::function<void()> fn) {
  TimerId id = nextId_++;
  std::uint64_t order = nextOrder_++;
  timers_.emplace(id, Timer{&scope, due, interval, order, std::move(fn)});
  queue_.emplace(QueueKey{due, order}, id);
  scope.timers_.insert(id);
  return id;
}

TimerId Scheduler::after(Scope& scope, double ms, std::function<void()> fn) {
  return add(scope, later(now_, std::max<Micros>(0, microsFromMs(ms))), 0, std::move(fn));
}

TimerId Scheduler::every(Scope& scope, double ms, std::function<void()> fn) {
  // At least 1, or advanceTo would find the same timer due at the same time without end.
  Micros interval = std::max<Micros>(1, microsFromMs(ms));
  return add(scope, later(now_, interval), interval, std::move(fn));
}

TimerId Scheduler::eachFrame(Scope& scope, std::function<void()> fn, std::function<bool()> wanted) {
  // Timers and frame functions draw ids from one counter, which lets cancel and remove take either
  // kind by id alone.
  TimerId id = nextId_++;
  frameFns_.emplace(id, FrameFn{&scope, std::move(fn), std::move(wanted)});
  frameCallbacks_.push_back(id);
  scope.timers_.insert(id);
  return id;
}

void Scheduler::cancel(TimerId id) {
  Scope* scope = nullptr;
  if (auto it = timers_.find(id); it != timers_.end()) scope = it->second.scope;
  if (auto it = frameFns_.find(id); it != frameFns_.end()) scope = it->second.scope;
  if (scope) scope->timers_.erase(id);
  remove(id);
}

void Scheduler::remove(TimerId id) {
  if (auto it = timers_.find(id); it != timers_.end()) {
    queue_.erase(QueueKey{it->second.due, it->second.order});
    timers_.erase(it);
  }
  if (frameFns_.erase(id)) std::erase(frameCallbacks_, id);
}

void Scheduler::advanceBy(double ms) {
  advanceTo(later(now_, std::max<Micros>(0, microsFromMs(ms))));
}

Micros Scheduler::nextDue() const {
  Micros frame = frameDue(frameIndex_ + 1);
  if (queue_.empty()) return frame;
  return std::min(frame, queue_.begin()->first.first);
}

bool Scheduler::frameWanted() const {
  if (frameStep_ && (!frameStepWanted_ || frameStepWanted_())) return true;
  return std::any_of(frameFns_.begin(), frameFns_.end(), [](const auto& entry) {
    return !entry.second.wanted || entry.second.wanted();
  });
}

Micros Scheduler::nextTimerDue() const {
  return queue_.empty() ? kEndOfTime : queue_.begin()->first.first;
}

void Scheduler::runFrame() {
  ++frameIndex_;
  if (frameStep_) frameStep_();
  // Works on a copy, so callbacks may add or cancel others. One added by a callback waits for the
  // next frame; one cancelled earlier in this frame is skipped.
  std::vector<TimerId> ids = frameCallbacks_;
  for (TimerId id : ids) {
    auto it = frameFns_.find(id);
    if (it == frameFns_.end()) continue;
    auto fn = it->second.fn;  // the callback may cancel itself
    fn();
  }
}

void Scheduler::advanceTo(Micros time) {
  while (true) {
    Micros frame = frameDue(frameIndex_ + 1);
    // The comparison is strict, so at equal times the frame goes before the timer.
    bool timerFirst = !queue_.empty() && queue_.begin()->first.first < frame;
    Micros due = timerFirst ? queue_.begin()->first.first : frame;
    if (due > time) break;
    // Callbacks see the time they were due, not the target: one due at 10000 that calls after with
    // 10 ms gets 20000, and that timer still runs in this call if the target reaches it.
    now_ = std::max(now_, due);
    if (!timerFirst) {
      runFrame();
      continue;
    }
    auto [key, id] = *queue_.begin();
    queue_.erase(queue_.begin());
    Timer& timer = timers_.at(id);
    // Copied because a single timer is erased before its callback runs, and a repeating one may
    // cancel itself.
    auto fn = timer.fn;
    if (timer.interval > 0) {
      // Counted from the previous due time, so repeats do not drift.
      timer.due = later(timer.due, timer.interval);
      queue_.emplace(QueueKey{timer.due, timer.order}, id);
    } else {
      timer.scope->timers_.erase(id);
      timers_.erase(id);
    }
    fn();
  }
  now_ = std::max(now_, time);
}

}  // namespace latchkey
