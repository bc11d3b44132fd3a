// Loads one game module into a holder clip, the way the launcher shows a game. A load
// completes on a later turn of the event loop, never inside load(), so the caller can
// finish what it is doing first. Unloading stops everything the module started: it
// cancels a load still pending, takes the module's root off the display, ends the module's
// scope (its timers, delayed and per-frame calls and clean-ups) and then destroys it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/modules/loaded_module.hpp"
#include "platform/modules/module_context.hpp"
#include "platform/modules/module_registry.hpp"

namespace latchkey {

class ModuleHolder {
 public:
  // Receives the module's root, now a child of clip(), or null for a name not registered.
  using Completion = std::function<void(Clip::Ptr root)>;

  ModuleHolder(const ModuleRegistry& registry, ModuleServices services);
  ~ModuleHolder();
  ModuleHolder(const ModuleHolder&) = delete;
  ModuleHolder& operator=(const ModuleHolder&) = delete;

  Clip& clip() { return *clip_; }
  const Clip::Ptr& clipPtr() const { return clip_; }

  // Unloads whatever is loaded or pending first.
  void load(std::string name, Completion onComplete);
  void unload();

  bool pending() const { return pendingLoad_ != 0; }
  // The loaded module, or null.
  LoadedModule* module() const { return module_.get(); }
  // Why the last load completed with nothing ("" while it has not, or did not).
  const std::string& failure() const { return failure_; }

 private:
  void complete(const std::string& name, Completion onComplete);

  const ModuleRegistry& registry_;
  ModuleServices services_;
  Clip::Ptr clip_;
  Scope holderScope_;
  Scope moduleScope_;
  TimerId pendingLoad_ = 0;
  std::unique_ptr<LoadedModule> module_;
  std::string failure_;
};

}  // namespace latchkey
