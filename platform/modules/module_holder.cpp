#include "platform/modules/module_holder.hpp"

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
  pendingLoad_ = services_.scheduler.after(
      holderScope_, 0, [this, name = std::move(name), onComplete = std::move(onComplete)] {
        pendingLoad_ = 0;
        complete(name, onComplete);
      });
}

void ModuleHolder::complete(const std::string& name, Completion onComplete) {
  const ModuleFactory* factory = registry_.find(name);
  if (factory) {
    ModuleContext context{services_, moduleScope_};
    try {
      module_ = (*factory)(context);
    } catch (...) {
      // A half-made module must not leave its timers and listeners behind.
      moduleScope_.end();
      throw;
    }
    if (module_ && !module_->root()) module_.reset();
    if (!module_) moduleScope_.end();
  }
  Clip::Ptr root = module_ ? module_->root() : nullptr;
  if (root) clip_->addChild(root);
  if (onComplete) onComplete(root);
}

void ModuleHolder::unload() {
  holderScope_.end();
  pendingLoad_ = 0;
  if (!module_) return;
  clip_->removeChild(module_->root().get());
  moduleScope_.end();
  module_.reset();
}

}  // namespace latchkey
