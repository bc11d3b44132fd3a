// The one scheduler of the app: repeating timers, one-shot delayed calls and per-frame
// callbacks, all on the one thread. Work runs in a fixed order: by due time, then in the
// order it was scheduled (a repeating timer keeps its place). The clock is advanced from
// outside: by real time in the app, by hand in tests and scripted runs.
//
// Everything is scheduled within a Scope; ending the scope cancels all of it, so that a
// module that is unloaded leaves nothing behind.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace latchkey {

using Micros = std::int64_t;
using TimerId = std::uint64_t;

class Scheduler;

// Milliseconds as the clock's microseconds, for any double: not-a-number is no time at all,
// and a time beyond the clock's range stops at its end instead of wrapping around.
Micros microsFromMs(double ms);

class Scope {
 public:
  explicit Scope(Scheduler& scheduler);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  Scheduler& scheduler() const { return scheduler_; }
  // Runs when the scope ends, newest first: for what is not a timer (tweens, listeners, sounds).
  void onEnd(std::function<void()> cleanup);
  // Cancels everything scheduled in this scope and runs the clean-ups. The scope can be reused.
  void end();

 private:
  friend class Scheduler;

  // Milliseconds as the clock's microseconds, for any double: not-a-number is no time at all,
  // and a time beyond the clock's range stops at its end instead of wrapping around.
  Micros microsFromMs(double ms);
  Scheduler& scheduler_;
  std::set<TimerId> timers_;
  std::vector<std::function<void()>> cleanups_;
};

class Scheduler {
 public:
  explicit Scheduler(int framesPerSecond = 24);
  ~Scheduler();

  Micros now() const { return now_; }
  int framesPerSecond() const { return fps_; }
  std::uint64_t framesElapsed() const { return frameIndex_; }

  // A delay too long for the clock never comes due; one that is negative or not a number is
  // due at once (an interval, after the shortest one).
  TimerId after(Scope& scope, double ms, std::function<void()> fn);
  TimerId every(Scope& scope, double ms, std::function<void()> fn);
  // Runs once per frame, after the stage has advanced its clips. A callback given `wanted`
  // says with it whether the coming frame has anything for it to do; one without always has.
  TimerId eachFrame(Scope& scope, std::function<void()> fn, std::function<bool()> wanted = {});
  void cancel(TimerId id);
  bool active(TimerId id) const { return timers_.count(id) != 0; }

  // The stage's own per-frame step, run before every per-frame callback, and whether the
  // coming frame gives it anything to do (always, without `wanted`).
  void setFrameStep(std::function<void()> step, std::function<bool()> wanted = {}) {
    frameStep_ = std::move(step);
    frameStepWanted_ = std::move(wanted);
  }

  // Runs everything due up to and including the given time, in order.
  void advanceTo(Micros time);
  // A negative or not-a-number time runs nothing.
  void advanceBy(double ms);
  // When the next piece of work is due (a frame is always due within one frame period).
  Micros nextDue() const;
  // Whether the coming frame has work: the frame step or a per-frame callback wants it. Frames
  // still run either way; a clock that follows real time may sleep through unwanted ones.
  bool frameWanted() const;
  // When the next timer is due, frames aside; the clock's end when none is scheduled.
  Micros nextTimerDue() const;

 private:
  friend class Scope;
  struct Timer {
    Scope* scope;
    Micros due;
    Micros interval;  // 0 for a one-shot
    std::uint64_t order;
    std::function<void()> fn;
  };
  using QueueKey = std::pair<Micros, std::uint64_t>;

  TimerId add(Scope& scope, Micros due, Micros interval, std::function<void()> fn);
  void remove(TimerId id);
  Micros frameDue(std::uint64_t index) const;
  void runFrame();

  int fps_;
  Micros now_ = 0;
  std::uint64_t frameIndex_ = 0;
  std::uint64_t nextOrder_ = 1;
  TimerId nextId_ = 1;
  std::unordered_map<TimerId, Timer> timers_;
  std::map<QueueKey, TimerId> queue_;
  struct FrameFn {
    Scope* scope;
    std::function<void()> fn;
    std::function<bool()> wanted;
  };
  std::vector<TimerId> frameCallbacks_;
  std::unordered_map<TimerId, FrameFn> frameFns_;
  std::function<void()> frameStep_;
  std::function<bool()> frameStepWanted_;
};

}  // namespace latchkey
