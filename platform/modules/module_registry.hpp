// The game modules linked into the app, by name ("G1", "G2", ...). The app registers each
// module's factory at start; module holders look them up when asked to load one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/modules/loaded_module.hpp"
#include "platform/modules/module_context.hpp"

namespace latchkey {

// Makes the module; throwing (with what is wrong) or returning null means it could not be
// made, and the load completes with nothing.
using ModuleFactory = std::function<std::unique_ptr<LoadedModule>(ModuleContext& context)>;

class ModuleRegistry {
 public:
  // Throws std::invalid_argument for an empty factory or a name registered already.
  void add(std::string name, ModuleFactory factory);
  // The factory registered under the name, or null.
  const ModuleFactory* find(std::string_view name) const;
  std::vector<std::string> names() const;

  // Told of every load that completed with nothing, after one line on stderr has said why.
  using FailureListener = std::function<void(const std::string& name, const std::string& why)>;
  void onLoadFailure(FailureListener listener) { onFailure_ = std::move(listener); }
  void reportLoadFailure(const std::string& name, const std::string& why) const;

 private:
  std::map<std::string, ModuleFactory, std::less<>> factories_;
  FailureListener onFailure_;
};

}  // namespace latchkey
