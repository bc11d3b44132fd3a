// The translation table: the display languages in their fixed order and, for every text
// key, one text per language. Localised symbols get one frame per language from it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace latchkey {

class Translations {
 public:
  // Throws ArtError (see library.hpp) naming the file and the key or language at fault.
  static Translations load(const std::filesystem::path& file);

  const std::vector<std::string>& languages() const { return languages_; }
  // 1-based position of a language, or 0 when unknown.
  int languageNumber(std::string_view language) const;
  bool hasKey(std::string_view key) const;
  // Every text key, in name order.
  std::vector<std::string> keys() const;
  // The text of key in language; throws std::out_of_range when either is unknown.
  const std::string& text(std::string_view key, std::string_view language) const;

 private:
  std::vector<std::string> languages_;
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> texts_;
};

}  // namespace latchkey
