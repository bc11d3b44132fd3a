/*
 * Resolves what layers refer to: drawings are loaded once per path and then shared, and symbols
 * are looked up by name.
 */
#include "platform/art/load_context.hpp"

#include <stdexcept>

namespace latchkey {

std::shared_ptr<const SvgDocument> LoadContext::drawing(const std::string& relative,
                                                        const Where& where) {
  // Normalised so that "a/../b.svg" and "b.svg" share one cached document.
  std::string path = (directory_ / relative).lexically_normal().string();
  auto known = drawings_.find(path);
  if (known != drawings_.end()) return known->second;
  std::shared_ptr<const SvgDocument> document;
  try {
    document = SvgDocument::load(path);
  } catch (const std::runtime_error& e) {
    where.fail(e.what());
  }
  drawings_.emplace(path, document);
  return document;
}

const Symbol* LoadContext::symbol(std::string_view name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second.get();
}

}  // namespace latchkey
