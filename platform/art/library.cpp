#include "platform/art/library.hpp"

#include <optional>

#include "platform/art/field_reader.hpp"
#include "platform/art/json_file.hpp"
#include "platform/art/load_context.hpp"
#include "platform/art/symbol_reader.hpp"

namespace latchkey {
namespace {

constexpr int kFormat = 1;

// A clip of a symbol that contains itself would never finish being made.
class CycleCheck {
 public:
  CycleCheck(const SymbolTable& symbols, const Where& where) : symbols_(symbols), where_(where) {}

  void run() {
    for (const auto& [name, symbol] : symbols_) visit(*symbol);
  }

 private:
  enum class State { Unseen, Open, Done };

  void visit(const Symbol& symbol) {
    State& state = states_[&symbol];
    if (state == State::Done) return;
    state = State::Open;
    path_.push_back(symbol.name);
    for (std::size_t i = 0; i < symbol.layers.size(); ++i) {
      const Layer& layer = symbol.layers[i];
      if (layer.kind != Layer::Kind::Child) continue;
      if (states_[layer.symbol] == State::Open) {
        std::string chain;
        for (const std::string& step : path_) chain += step + " -> ";
        where_.field(symbol.name)
            .field("layers")
            .index(i)
            .fail("symbol " + inQuotes(layer.symbol->name) + " contains itself (" + chain +
                  layer.symbol->name + ")");
      }
      visit(*layer.symbol);
    }
    path_.pop_back();
    states_[&symbol] = State::Done;
  }

  const SymbolTable& symbols_;
  Where where_;
  std::map<const Symbol*, State> states_;
  std::vector<std::string> path_;
};

}  // namespace

struct Library::Impl {
  std::filesystem::path file;
  SymbolTable symbols;
  std::optional<Translations> translations;
};

Library::Library() : impl_(std::make_unique<Impl>()) {}
Library::~Library() = default;

std::unique_ptr<const Library> Library::load(const std::filesystem::path& file) {
  nlohmann::json root = readJsonFile(file);
  std::unique_ptr<Library> library(new Library());
  Impl& impl = *library->impl_;
  impl.file = file;
  FieldReader top(root, Where(file.string()));

  std::optional<int> format = top.integer("format");
  if (!format) top.where().fail("missing field \"format\"");
  if (*format != kFormat)
    top.at("format").fail("format " + std::to_string(*format) + " is not known (this reads " +
                          std::to_string(kFormat) + ")");

  if (auto relative = top.string("translations")) {
    std::filesystem::path table = file.parent_path() / *relative;
    if (!std::filesystem::is_regular_file(table))
      top.at("translations").fail("no such file " + inQuotes(table.string()));
    impl.translations = Translations::load(table);
  }

  const nlohmann::json* symbols = top.object("symbols");
  if (!symbols) top.where().fail("missing field \"symbols\"");
  top.finish("a library");

  for (auto it = symbols->begin(); it != symbols->end(); ++it) {
    auto symbol = std::make_unique<Symbol>();
    symbol->name = it.key();
    impl.symbols.emplace(it.key(), std::move(symbol));
  }
  LoadContext context(file.parent_path(), impl.symbols,
                      impl.translations ? &*impl.translations : nullptr);
  for (auto it = symbols->begin(); it != symbols->end(); ++it)
    readSymbol(it.value(), top.at("symbols").field(it.key()), *impl.symbols.at(it.key()), context);
  CycleCheck(impl.symbols, top.at("symbols")).run();
  return library;
}

const std::filesystem::path& Library::file() const {
  return impl_->file;
}

const Symbol* Library::symbol(std::string_view name) const {
  auto it = impl_->symbols.find(name);
  return it == impl_->symbols.end() ? nullptr : it->second.get();
}

std::vector<std::string> Library::symbolNames() const {
  std::vector<std::string> names;
  names.reserve(impl_->symbols.size());
  for (const auto& [name, symbol] : impl_->symbols) names.push_back(name);
  return names;
}

Clip::Ptr Library::create(std::string_view symbolName, std::string instanceName) const {
  const Symbol* found = symbol(symbolName);
  return found ? Clip::create(*found, std::move(instanceName)) : nullptr;
}

const Translations* Library::translations() const {
  return impl_->translations ? &*impl_->translations : nullptr;
}

}  // namespace latchkey
