/*
 * Takes a module through teardown of the previous one, a deferred make and attachment to the
 * holder clip. load() queues complete(), which calls the registered factory and hands the root, or
 * null, to the callback. The destructor and load() both clear up through unload().
 */
#include "platform/modules/module_holder.hpp"

#include <exception>

namespace latchkey {

ModuleHolder::ModuleHolder(const ModuleRegistry& registry, ModuleServices services)
    : registry_(registry),
      services_(std::move(services)),
      clip_(Clip::createEmpty("moduleHolder")),
      holderScope_(services_.scheduler),
      moduleScope_(services_.scheduler) {}

ModuleHolder::~ModuleHolder() {
  unload();
}

void ModuleHolder::load(std::string name, Completion onComplete) {
  unload();
  failure_.clear();
  pendingLoad_ = services_.scheduler.after(
      holderScope_, 0, [this, name = std::move(name), onComplete = std::move(onComplete)] {
        // Cleared before complete(), so that pending() is already false in the callback and a
        // load() started there keeps its own timer id.
        pendingLoad_ = 0;
        complete(name, onComplete);
      });
}

void ModuleHolder::complete(const std::string& name, Completion onComplete) {
  const ModuleFactory* factory = registry_.find(name);
  if (!factory) {
    failure_ = "no such game is installed";
  } else {
    ModuleContext context{services_, moduleScope_};
    try {
      module_ = (*factory)(context);
      if (!module_ || !module_->root()) failure_ = "the game could not be made";
    } catch (const std::exception& e) {
      failure_ = e.what();
    }
    if (module_ && !module_->root()) module_.reset();
    // A half-made module must not leave its timers and listeners behind.
    if (!module_) moduleScope_.end();
  }
  if (!failure_.empty()) registry_.reportLoadFailure(name, failure_);
  Clip::Ptr root = module_ ? module_->root() : nullptr;
  if (root) clip_->addChild(root);
  if (onComplete) onComplete(root);
}

void ModuleHolder::unload() {
  // Done even with no module loaded, since a complete() may still be queued in this scope.
  holderScope_.end();
  pendingLoad_ = 0;
  if (!module_) return;
  clip_->removeChild(module_->root().get());
  moduleScope_.end();
  module_.reset();
}

}  // namespace latchkey
