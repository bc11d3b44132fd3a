// Pointer and display events delivered to clips, and the identity of a handler.
// A handler is wired under a key, so that wiring the same key twice keeps one handler
// and unwiring by the same key removes it: scene set-up code can run again safely.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>

#include "platform/stage/geometry.hpp"

namespace latchkey {

class Clip;

enum class EventType {
  Press,             // pointer went down on the target
  Release,           // pointer went up on the target (on the root: anywhere on the stage)
  Touch,             // press and release on the same target
  PointerEnter,      // the pointer came over the clip or one of its descendants (no bubbling)
  PointerLeave,      // the pointer left the clip and all of its descendants (no bubbling)
  PointerMove,       // the pointer moved over the target
  PointerLeftStage,  // the pointer left the stage (root only)
  EnterFrame,        // once per displayed frame while the clip is on the stage (no bubbling)
  AddedToStage,      // the clip became part of the displayed tree (no bubbling)
  RemovedFromStage,  // the clip left the displayed tree (no bubbling)
};

struct Event {
  EventType type;
  Clip* target = nullptr;         // the innermost element the event is about
  Clip* currentTarget = nullptr;  // the clip whose handler runs now
  Point stagePoint;               // pointer position in stage units
  bool propagationStopped = false;
};

using Handler = std::function<void(Event&)>;

struct HandlerKey {
  const void* owner = nullptr;
  std::string tag;
  friend bool operator==(const HandlerKey&, const HandlerKey&) = default;

  // The key of a member-function handler: the object and the member together.
  template <class T, class M>
  static HandlerKey member(const T* object, M function) {
    std::string tag(sizeof(M), '\0');
    std::memcpy(tag.data(), &function, sizeof(M));
    tag += typeid(M).name();
    return {object, std::move(tag)};
  }
  static HandlerKey named(const void* owner, std::string name) { return {owner, std::move(name)}; }
};

}  // namespace latchkey
