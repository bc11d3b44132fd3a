/*
 * Loads a table of texts from JSON and answers lookups on it. The language list is read and
 * checked first, because every text key is then tested against it: a table that loads holds a
 * non-empty text for each key in each listed language. A gap ends the load through fail, and the
 * lookups only read.
 */
#include "platform/art/translations.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/art/field_reader.hpp"
#include "platform/art/json_file.hpp"
#include "platform/art/library.hpp"

namespace latchkey {

Translations Translations::load(const std::filesystem::path& file) {
  nlohmann::json root = readJsonFile(file);
  FieldReader top(root, Where(file.string()));
  Translations table;

  const nlohmann::json* languages = top.array("languages");
  if (!languages) top.where().fail("missing field \"languages\"");
  if (languages->empty()) top.at("languages").fail("names no language");
  for (std::size_t i = 0; i < languages->size(); ++i) {
    const nlohmann::json& language = (*languages)[i];
    Where where = top.at("languages").index(i);
    if (!language.is_string() || language.get<std::string>().empty())
      where.fail("must be a language name");
    std::string name = language.get<std::string>();
    // Only the names before this one are in the table yet, so in en, de, en the third finds 1 and
    // fails.
    if (table.languageNumber(name) != 0) where.fail("names " + inQuotes(name) + " twice");
    table.languages_.push_back(std::move(name));
  }

  const nlohmann::json* texts = top.object("texts");
  if (!texts) top.where().fail("missing field \"texts\"");
  top.finish("a translation table");

  for (auto it = texts->begin(); it != texts->end(); ++it) {
    FieldReader key(it.value(), top.at("texts").field(it.key()));
    auto& byLanguage = table.texts_[it.key()];
    for (const std::string& language : table.languages_) {
      std::optional<std::string> text = key.string(language);
      // An empty text counts as missing, so text never returns an empty string from a loaded
      // table.
      if (!text || text->empty()) key.where().fail("no text for " + inQuotes(language));
      byLanguage.emplace(language, std::move(*text));
    }
    key.finish("a text (a language missing from \"languages\"?)");
  }
  return table;
}

int Translations::languageNumber(std::string_view language) const {
  auto it = std::find(languages_.begin(), languages_.end(), language);
  // One is added to the offset so that 0 stays free for unknown: in en, de the language de gives 1
  // + 1 = 2.
  return it == languages_.end() ? 0 : int(it - languages_.begin()) + 1;
}

bool Translations::hasKey(std::string_view key) const {
  return texts_.find(key) != texts_.end();
}

std::vector<std::string> Translations::keys() const {
  std::vector<std::string> names;
  for (const auto& [key, byLanguage] : texts_) names.push_back(key);
  return names;
}

// The reference points into this table, so it must not outlive it.
const std::string& Translations::text(std::string_view key, std::string_view language) const {
  auto byKey = texts_.find(key);
  if (byKey == texts_.end()) throw std::out_of_range("no text key \"" + std::string(key) + "\"");
  auto byLanguage = byKey->second.find(language);
  if (byLanguage == byKey->second.end())
    throw std::out_of_range("no language \"" + std::string(language) + "\"");
  return byLanguage->second;
}

}  // namespace latchkey
