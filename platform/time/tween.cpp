/*
 * Drives a running tween with up to two scheduler timers: a per-frame step that interpolates, and
 * a one-shot that applies the final values and calls back. Starting one records the clip's current
 * values, strips the same properties from older tweens of that clip, then schedules the timers.
 * The shared state holds the tweens by id, with a second index from clip to ids. Completion,
 * cancelling, takeover and scope end all leave through take, which keeps the two in step.
 */
#include "platform/time/tween.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace latchkey {
namespace {

enum class Property { X, Y, ScaleX, ScaleY, Alpha };

struct Channel {
  Property property;
  double from;
  double to;
};

double valueOf(const Clip& clip, Property p) {
  switch (p) {
    case Property::X:
      return clip.x();
    case Property::Y:
      return clip.y();
    case Property::ScaleX:
      return clip.scaleX();
    case Property::ScaleY:
      return clip.scaleY();
    case Property::Alpha:
      return clip.alpha();
  }
  return 0;
}

void setValue(Clip& clip, Property p, double v) {
  switch (p) {
    case Property::X:
      return clip.setX(v);
    case Property::Y:
      return clip.setY(v);
    case Property::ScaleX:
      return clip.setScaleX(v);
    case Property::ScaleY:
      return clip.setScaleY(v);
    case Property::Alpha:
      return clip.setAlpha(v);
  }
}

// Freezes the starting values at the moment of the call: a clip at x 40 with a target of 100 gives
// the channel {X, 40, 100}, and an empty target gives none.
std::vector<Channel> channelsTo(const Clip& clip, const TweenTo& to) {
  std::vector<Channel> channels;
  auto add = [&](Property p, const std::optional<double>& target) {
    if (target) channels.push_back({p, valueOf(clip, p), *target});
  };
  add(Property::X, to.x);
  add(Property::Y, to.y);
  add(Property::ScaleX, to.scaleX);
  add(Property::ScaleY, to.scaleY);
  add(Property::Alpha, to.alpha);
  return channels;
}

}  // namespace

struct Tweens::State {
  struct Tween {
    Scope* scope;
    Clip::Ptr clip;
    std::vector<Channel> channels;
    Micros startedAt;
    Micros duration;
    Easing easing;
    std::function<void()> onComplete;
    TimerId frameTimer = 0;
    TimerId doneTimer = 0;
  };

  explicit State(Scheduler& s) : scheduler(s) {}

  void apply(const Tween& tween, double share) {
    double k = eased(tween.easing, share);
    for (const Channel& c : tween.channels)
      setValue(*tween.clip, c.property, c.from + (c.to - c.from) * k);
  }

  // The duration is above zero here, as start schedules no frame timer otherwise. Half a second
  // into a one-second tween the share is 0.5.
  void step(TweenId id) {
    auto it = tweens.find(id);
    if (it == tweens.end()) return;
    const Tween& tween = it->second;
    double share = double(scheduler.now() - tween.startedAt) / double(tween.duration);
    apply(tween, share);
  }

  // The tween leaves the maps before its callback runs, so running(id) is already false there and
  // the callback may start or cancel tweens. The local tween keeps the clip alive meanwhile.
  void complete(TweenId id) {
    auto it = tweens.find(id);
    if (it == tweens.end()) return;
    Tween tween = take(it);
    scheduler.cancel(tween.frameTimer);
    apply(tween, 1);
    if (tween.onComplete) tween.onComplete();
  }

  void drop(TweenId id) {
    auto it = tweens.find(id);
    if (it == tweens.end()) return;
    Tween tween = take(it);
    scheduler.cancel(tween.frameTimer);
    scheduler.cancel(tween.doneTimer);
  }

  void remember(TweenId id, const Clip& clip) { byClip[&clip].push_back(id); }

  // Each stored tween has an entry in byClip, so the find goes unchecked. An emptied list is
  // erased too, since its key is a bare pointer that must not outlast the clip the tween holds.
  Tween take(std::unordered_map<TweenId, Tween>::iterator it) {
    auto entry = byClip.find(it->second.clip.get());
    std::erase(entry->second, it->first);
    if (entry->second.empty()) byClip.erase(entry);
    Tween tween = std::move(it->second);
    tweens.erase(it);
    return tween;
  }

  // Older tweens of the clip give up what the new one moves; any left idle end quietly.
  void takeOver(const Clip& clip, const std::vector<Channel>& taken) {
    auto entry = byClip.find(&clip);
    if (entry == byClip.end()) return;
    // Dropping inside the loop would erase from the very list being walked, so idle ids are
    // gathered first.
    std::vector<TweenId> idle;
    for (TweenId id : entry->second) {
      Tween& tween = tweens.at(id);
      auto lost = std::erase_if(tween.channels, [&](const Channel& c) {
        return std::any_of(taken.begin(), taken.end(),
                           [&](const Channel& t) { return t.property == c.property; });
      });
      // A tween started with no targets has lost nothing, so it stays and still calls back at its
      // end.
      if (lost && tween.channels.empty()) idle.push_back(id);
    }
    for (TweenId id : idle) drop(id);
  }

  // The scheduler has already cancelled the scope's timers when this runs.
  void scopeEnded(Scope* scope) {
    watchedScopes.erase(scope);
    for (auto it = tweens.begin(); it != tweens.end();) {
      auto next = std::next(it);
      if (it->second.scope == scope) take(it);
      it = next;
    }
  }

  Scheduler& scheduler;
  TweenId nextId = 1;
  std::unordered_map<TweenId, Tween> tweens;
  std::unordered_map<const Clip*, std::vector<TweenId>> byClip;
  std::set<Scope*> watchedScopes;
};

Tweens::Tweens(Scheduler& scheduler) : state_(std::make_shared<State>(scheduler)) {}

// The ids are copied first because drop erases from the map. The timers have to go, as they hold a
// bare reference to the state.
Tweens::~Tweens() {
  std::vector<TweenId> ids;
  for (const auto& entry : state_->tweens) ids.push_back(entry.first);
  for (TweenId id : ids) state_->drop(id);
}

TweenId Tweens::start(Scope& scope, Clip::Ptr clip, TweenTo to, double ms, Easing easing,
                      std::function<void()> onComplete) {
  if (!clip) throw std::invalid_argument("Tweens::start: no clip to move");
  State& s = *state_;
  std::vector<Channel> channels = channelsTo(*clip, to);
  // Must come before the new tween is indexed, or it would lose its own channels here.
  s.takeOver(*clip, channels);

  // One clean-up per scope, however many tweens it starts; scopeEnded forgets the scope, so a
  // reused one registers again. The weak pointer covers a scope that outlives this object.
  if (s.watchedScopes.insert(&scope).second) {
    std::weak_ptr<State> weak = state_;
    scope.onEnd([weak, scope = &scope] {
      if (auto state = weak.lock()) state->scopeEnded(scope);
    });
  }

  TweenId id = s.nextId++;
  // The same conversion the scheduler makes, so the last frame and the completion agree on
  // when the end is.
  Micros duration = std::max<Micros>(0, Micros(ms * 1000));
  s.remember(id, *clip);
  State::Tween& tween = s.tweens[id];
  tween = {&scope,   std::move(clip), std::move(channels),  s.scheduler.now(),
           duration, easing,          std::move(onComplete)};
  tween.doneTimer = s.scheduler.after(scope, ms, [&s, id] { s.complete(id); });
  if (duration > 0 && !tween.channels.empty())
    tween.frameTimer = s.scheduler.eachFrame(scope, [&s, id] { s.step(id); });
  return id;
}

void Tweens::cancel(TweenId id) {
  state_->drop(id);
}

bool Tweens::running(TweenId id) const {
  return state_->tweens.count(id) != 0;
}

}  // namespace latchkey
