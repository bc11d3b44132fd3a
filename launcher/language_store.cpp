#include "launcher/language_store.hpp"

#include <iostream>

#include "platform/locale/display_languages.hpp"
#include "platform/store/sqlite_store.hpp"

namespace latchkey::launcher {
namespace {

constexpr const char* kModule = "launcher";
constexpr const char* kStoreName = "settings";
constexpr const char* kLanguageKey = "language";

bool storeExists(const std::filesystem::path& savesDir) {
  std::error_code error;
  return std::filesystem::exists(SqliteStore::fileFor(savesDir, kModule, kStoreName), error);
}

// What the store holds, without creating it; a store that cannot be read holds no choice (a
// saves folder that cannot be used is the games' to report, once).
std::optional<std::string> readChoice(const std::filesystem::path& savesDir) {
  if (savesDir.empty() || !storeExists(savesDir)) return std::nullopt;
  try {
    std::optional<std::string> language =
        SqliteStore(savesDir, kModule, kStoreName).getText(kLanguageKey);
    // A value this version does not know (edited by hand, or from a later one) is no choice.
    if (language && !isDisplayLanguage(*language)) return std::nullopt;
    return language;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

LanguageStore::LanguageStore(const std::filesystem::path& savesDir)
    : savesDir_(savesDir), chosen_(readChoice(savesDir)) {}

LanguageStore::~LanguageStore() = default;

void LanguageStore::choose(const std::string& language) {
  if (savesDir_.empty()) return;
  chosen_ = language;
  try {
    SqliteStore(savesDir_, kModule, kStoreName).setText(kLanguageKey, language);
  } catch (const std::exception& e) {
    std::cerr << "latchkey: the language choice is not kept: " << e.what() << '\n';
  }
}

std::optional<std::string> LanguageStore::chosenIn(const std::filesystem::path& savesDir) {
  return readChoice(savesDir);
}

std::string startingLanguage(const std::optional<std::string>& forThisRun,
                             const std::optional<std::string>& chosen, const std::string& system) {
  if (forThisRun) return *forThisRun;
  if (chosen) return *chosen;
  return system;
}

}  // namespace latchkey::launcher
