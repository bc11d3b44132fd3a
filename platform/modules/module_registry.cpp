/*
 * Keeps module factories in a map by unique name and passes load failures to stderr and an
 * optional listener.
 */
#include "platform/modules/module_registry.hpp"

#include <iostream>
#include <stdexcept>

namespace latchkey {

void ModuleRegistry::add(std::string name, ModuleFactory factory) {
  if (!factory) throw std::invalid_argument("module \"" + name + "\": the factory is empty");
  if (factories_.count(name))
    throw std::invalid_argument("module \"" + name + "\" is registered already");
  factories_.emplace(std::move(name), std::move(factory));
}

const ModuleFactory* ModuleRegistry::find(std::string_view name) const {
  auto it = factories_.find(name);
  // Points into the map, whose entries stay put when others are added, so a later add() leaves it
  // valid.
  return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> ModuleRegistry::names() const {
  std::vector<std::string> names;
  // The map sorts names as text, so "G10" comes before "G2".
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

void ModuleRegistry::reportLoadFailure(const std::string& name, const std::string& why) const {
  std::cerr << "latchkey: cannot load " << name << ": " << why << '\n';
  if (onFailure_) onFailure_(name, why);
}

}  // namespace latchkey
