// What reading one library needs beyond the JSON itself: the symbols being loaded (so that
// children can point at symbols declared later), the drawings already parsed (one document
// per file), and the translation table.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/art/field_reader.hpp"
#include "platform/art/translations.hpp"
#include "platform/render/svg_document.hpp"
#include "platform/stage/symbol.hpp"

namespace latchkey {

using SymbolTable = std::map<std::string, std::unique_ptr<Symbol>, std::less<>>;

class LoadContext {
 public:
  LoadContext(std::filesystem::path directory, const SymbolTable& symbols,
              const Translations* translations)
      : directory_(std::move(directory)), symbols_(symbols), translations_(translations) {}

  // The drawing at a path relative to the library file; refuses a missing or broken one.
  std::shared_ptr<const SvgDocument> drawing(const std::string& relative, const Where& where);
  const Symbol* symbol(std::string_view name) const;
  const Translations* translations() const { return translations_; }

 private:
  std::filesystem::path directory_;
  const SymbolTable& symbols_;
  const Translations* translations_;
  std::map<std::string, std::shared_ptr<const SvgDocument>> drawings_;
};

}  // namespace latchkey
