// A module's library of symbols, loaded from a JSON file with SVG drawings beside it and,
// optionally, a translation table for its localised texts. Loading either succeeds whole
// or throws ArtError naming the file and the place of the first problem.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/translations.hpp"
#include "platform/stage/clip.hpp"
#include "platform/stage/symbol.hpp"

namespace latchkey {

class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Library {
 public:
  // Takes the library preloaded from this file when there is one (waiting for it if it is
  // still loading), else loads it now.
  static std::unique_ptr<const Library> load(const std::filesystem::path& file);
  // Starts loading the library on a thread of its own, for a later load() of the same file
  // to take: a module the player may open next is ready when asked for. A file preloaded
  // already is loaded again only if it changed since; one whose library a load() took and
  // still holds is not loaded again until that library goes.
  static void preload(const std::filesystem::path& file);
  // Waits until every preload started so far is done.
  static void finishPreloads();
  ~Library();

  const std::filesystem::path& file() const;
  const Symbol* symbol(std::string_view name) const;
  std::vector<std::string> symbolNames() const;
  // A new instance of the symbol, or null when the library has no such symbol.
  Clip::Ptr create(std::string_view symbolName, std::string instanceName = {}) const;
  // The translation table the library's localised symbols were made from, if any.
  const Translations* translations() const;

 private:
  Library();
  static std::unique_ptr<const Library> read(const std::filesystem::path& file);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace latchkey
