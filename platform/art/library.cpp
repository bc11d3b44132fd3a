/*
 * Loads a library in two passes and keeps background loads ready for later use. The first pass
 * reads a file after the files it includes and registers its symbols as empty objects; the second
 * fills them in, so references may point forwards or across files. A check for symbols that
 * contain themselves follows, and then the drawings are announced for rasterising. Libraries read
 * ahead wait as futures in one process-wide table guarded by a lock, from which load() takes them.
 * That table also counts the libraries handed out, and the destructor lowers the count.
 */
#include "platform/art/library.hpp"

#include <algorithm>
#include <deque>
#include <future>
#include <mutex>
#include <optional>

#include "platform/art/field_reader.hpp"
#include "platform/art/json_file.hpp"
#include "platform/art/load_context.hpp"
#include "platform/art/symbol_reader.hpp"
#include "platform/render/drawing_uses.hpp"

namespace latchkey {
namespace {

// The value that "format" must have in the main file and in included ones.
constexpr int kFormat = 1;

// A clip of a symbol that contains itself would never finish being made.
class CycleCheck {
 public:
  // Run it only when the symbols are filled in: it follows the child layers' pointers, which
  // readChild() has made sure are not null.
  CycleCheck(const SymbolTable& symbols, const Where& where) : symbols_(symbols), where_(where) {}

  // Starts from each symbol in turn, as a cycle need not be reachable from the first one.
  void run() {
    for (const auto& [name, symbol] : symbols_) visit(*symbol);
  }

 private:
  // Open means the symbol is on the path being walked; Done means that nothing below it leads back
  // to itself. A symbol first looked up in the map starts as Unseen, the zero value.
  enum class State { Unseen, Open, Done };

  void visit(const Symbol& symbol) {
    State& state = states_[&symbol];
    // A symbol used by several parents is walked once. Being met again when Done is ordinary
    // sharing, not a cycle.
    if (state == State::Done) return;
    state = State::Open;
    path_.push_back(symbol.name);
    for (std::size_t i = 0; i < symbol.layers.size(); ++i) {
      const Layer& layer = symbol.layers[i];
      if (layer.kind != Layer::Kind::Child) continue;
      // If A holds B and B holds A, the path is A, B when A turns up Open, and the message shows
      // "A -> B -> A".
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

// One JSON file of a library, with the files it includes read before it.
struct SourceFile {
  std::filesystem::path file;
  nlohmann::json root;
  const Translations* translations = nullptr;
  // Points into root, so it is usable only as long as root is.
  const nlohmann::json* symbols = nullptr;
};

// Every drawing layer as its first keyframe places it, for rasterising ahead of need.
std::vector<DrawingUse> drawingUses(const SymbolTable& symbols) {
  std::vector<DrawingUse> uses;
  for (const auto& [name, symbol] : symbols)
    for (const Layer& layer : symbol->layers) {
      // readKeys() gives a layer at least one keyframe; the test for empty keys guards the front()
      // below.
      if (layer.kind != Layer::Kind::Drawing || !layer.svg || layer.keys.empty()) continue;
      const Placement& p = layer.keys.front().placement;
      uses.push_back({layer.svg,
                      Transform::place(p.x, p.y, p.scaleX, p.scaleY, p.rotation) *
                          Transform{layer.width, 0, 0, layer.height, 0, 0},
                      layer.firstFrame});
    }
  return uses;
}

}  // namespace

struct Library::Impl {
  std::filesystem::path file;
  SymbolTable symbols;
  std::deque<Translations> translations;  // stable addresses: symbols were made from them
  const Translations* mainTranslations = nullptr;
  std::map<std::string, std::filesystem::path> symbolFiles;
  // Its drawings are worth rasterising ahead of need while this lives.
  std::shared_ptr<const int> alive = std::make_shared<const int>(0);
  // The preload key of the file, for a library that load() handed out.
  std::filesystem::path inUseAs;

  // `open` is the chain of files whose includes are being read, outermost first; `sources`
  // collects the finished files, included ones before those that include them.
  void read(const std::filesystem::path& file, std::vector<std::filesystem::path>& open,
            std::deque<SourceFile>& sources);
};

// Reads one file and, first, the files it includes; a file included twice is read once.
void Library::Impl::read(const std::filesystem::path& file,
                         std::vector<std::filesystem::path>& open,
                         std::deque<SourceFile>& sources) {
  // Compared in canonical form, so that different spellings of a path count as one file.
  std::filesystem::path normal = std::filesystem::weakly_canonical(file);
  for (const SourceFile& done : sources)
    if (std::filesystem::weakly_canonical(done.file) == normal) return;
  SourceFile source{file, readJsonFile(file)};
  FieldReader top(source.root, Where(file.string()));

  std::optional<int> format = top.integer("format");
  if (!format) top.where().fail("missing field \"format\"");
  if (*format != kFormat)
    top.at("format").fail("format " + std::to_string(*format) + " is not known (this reads " +
                          std::to_string(kFormat) + ")");

  if (const nlohmann::json* includes = top.array("include")) {
    // A file joins sources only at the end of its own read, so a cycle of includes has to be
    // caught through this chain. If A includes B and B includes A, the chain is A, B when A is
    // found in it.
    open.push_back(normal);
    for (std::size_t i = 0; i < includes->size(); ++i) {
      Where where = top.at("include").index(i);
      if (!(*includes)[i].is_string()) where.fail("expected the path of a library file");
      // Include paths are relative to the file that names them, not to the main library.
      std::filesystem::path included = file.parent_path() / (*includes)[i].get<std::string>();
      if (!std::filesystem::is_regular_file(included))
        where.fail("no such file " + inQuotes(included.string()));
      if (std::find(open.begin(), open.end(), std::filesystem::weakly_canonical(included)) !=
          open.end())
        where.fail("library " + inQuotes(included.string()) + " includes itself");
      read(included, open, sources);
    }
    open.pop_back();
  }

  if (auto relative = top.string("translations")) {
    std::filesystem::path table = file.parent_path() / *relative;
    if (!std::filesystem::is_regular_file(table))
      top.at("translations").fail("no such file " + inQuotes(table.string()));
    translations.push_back(Translations::load(table));
    source.translations = &translations.back();
  }

  source.symbols = top.object("symbols");
  if (!source.symbols) top.where().fail("missing field \"symbols\"");
  top.finish("a library");

  for (auto it = source.symbols->begin(); it != source.symbols->end(); ++it) {
    // Symbol names share one namespace across the main file and its includes, so a repeat is
    // refused with the file that declared it first.
    if (auto seen = symbolFiles.find(it.key()); seen != symbolFiles.end())
      top.at("symbols").field(it.key()).fail("symbol " + inQuotes(it.key()) + " is declared in " +
                                             inQuotes(seen->second.string()) + " already");
    symbolFiles.emplace(it.key(), file);
    // Only the name is set now. Because the table holds pointers, the Symbol keeps its address
    // while layers refer to it and read() fills it in later.
    auto symbol = std::make_unique<Symbol>();
    symbol->name = it.key();
    symbols.emplace(it.key(), std::move(symbol));
  }
  // Moving root keeps source.symbols valid, as the parsed members live on the heap and change
  // owner without changing address. `top` refers to the moved object, so it must not be used from
  // here on.
  sources.push_back(std::move(source));
}

Library::Library() : impl_(std::make_unique<Impl>()) {}

namespace {

// `written` is taken just before the background read starts, so a change made during that read
// shows up as a different time in load().
struct Preloaded {
  std::filesystem::file_time_type written;
  std::future<std::unique_ptr<const Library>> library;
};

// Never destroyed: a preload still running when the process ends must find it there.
struct Preloads {
  std::mutex lock;
  std::map<std::filesystem::path, Preloaded> byFile;
  // How many libraries load() handed out, and not yet destroyed, hold each file.
  std::map<std::filesystem::path, int> inUse;
};
Preloads& preloads() {
  static auto* all = new Preloads;
  return *all;
}

// Does not throw: a file whose time cannot be read gives the library's fixed error value, and
// opening it reports the problem.
std::filesystem::file_time_type writtenAt(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::last_write_time(file, ignored);
}

// Moves the future out and drops the entry under the lock, so one preload goes to one caller.
// Waiting for the result happens later in load(), with the lock released.
std::optional<Preloaded> takePreloaded(const std::filesystem::path& file) {
  Preloads& all = preloads();
  std::lock_guard hold(all.lock);
  auto found = all.byFile.find(std::filesystem::weakly_canonical(file));
  if (found == all.byFile.end()) return std::nullopt;
  Preloaded taken = std::move(found->second);
  all.byFile.erase(found);
  return taken;
}

}  // namespace

// Only libraries handed out by load() carry a key. One that fails to load or is thrown away as
// outdated leaves here without touching the lock or the counts.
Library::~Library() {
  if (impl_->inUseAs.empty()) return;
  Preloads& all = preloads();
  std::lock_guard hold(all.lock);
  if (--all.inUse[impl_->inUseAs] <= 0) all.inUse.erase(impl_->inUseAs);
}

void Library::preload(const std::filesystem::path& file) {
  Preloads& all = preloads();
  std::lock_guard hold(all.lock);
  std::filesystem::path key = std::filesystem::weakly_canonical(file);
  if (all.inUse.count(key)) return;
  if (auto known = all.byFile.find(key);
      known != all.byFile.end() && known->second.written == writtenAt(file))
    return;
  // The time is taken before the thread starts, as braced values are evaluated left to right.
  // Replacing an entry whose task still runs waits for that task, as futures from std::async do.
  all.byFile[key] = {writtenAt(file),
                     std::async(std::launch::async, [file] { return read(file); })};
}

void Library::finishPreloads() {
  Preloads& all = preloads();
  std::lock_guard hold(all.lock);
  // Waiting with the lock held cannot block the tasks: read() does not take the lock, and neither
  // does destroying a library without a key.
  for (auto& [file, preloaded] : all.byFile) preloaded.library.wait();
}

std::unique_ptr<const Library> Library::load(const std::filesystem::path& file) {
  std::unique_ptr<const Library> library;
  if (std::optional<Preloaded> ready = takePreloaded(file)) {
    try {
      // Waits if the task is still running, and rethrows what it threw.
      library = ready->library.get();
    } catch (const std::exception&) {
      // A file that failed in the background is read again here, to fail as it is now.
    }
    if (library && ready->written != writtenAt(file)) library.reset();
  }
  if (!library) library = read(file);
  Preloads& all = preloads();
  std::lock_guard hold(all.lock);
  // Set only now, on the library really handed out, so the destructor lowers just the counts
  // raised here.
  library->impl_->inUseAs = std::filesystem::weakly_canonical(file);
  ++all.inUse[library->impl_->inUseAs];
  return library;
}

// Takes no part in the preload table, so it can run on any thread without the lock. An exception
// frees the half-built library and leaves nothing behind in the table.
std::unique_ptr<const Library> Library::read(const std::filesystem::path& file) {
  std::unique_ptr<Library> library(new Library());
  Impl& impl = *library->impl_;
  impl.file = file;
  std::deque<SourceFile> sources;
  std::vector<std::filesystem::path> open;
  impl.read(file, open, sources);
  // The including file comes last; its table, else the first one found, is the library's.
  for (auto it = sources.rbegin(); it != sources.rend() && !impl.mainTranslations; ++it)
    impl.mainTranslations = it->translations;

  // Every file's symbols are known before any is read, so names resolve across files.
  for (const SourceFile& source : sources) {
    Where symbolsAt = Where(source.file.string()).field("symbols");
    // Each file gets its own context: its drawings resolve against its own directory, and its keys
    // need its own translation table, not that of the including file.
    LoadContext context(source.file.parent_path(), impl.symbols, source.translations);
    for (auto it = source.symbols->begin(); it != source.symbols->end(); ++it)
      readSymbol(it.value(), symbolsAt.field(it.key()), *impl.symbols.at(it.key()), context);
  }
  CycleCheck(impl.symbols, Where(file.string()).field("symbols")).run();
  // Done last, so a library refused by an earlier check announces no drawings.
  announceDrawingUses(impl.alive, drawingUses(impl.symbols));
  return library;
}

const std::filesystem::path& Library::file() const {
  return impl_->file;
}

// The pointer belongs to the library and is valid only while the library lives; null means there
// is no such name.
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
  return impl_->mainTranslations;
}

}  // namespace latchkey
