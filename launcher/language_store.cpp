#include "launcher/language_store.hpp"

#include <iostream>

#include "platform/locale/display_languages.hpp"
#include "platform/store/sqlite_store.hpp"

namespace latchkey::launcher {
namespace {

constexpr const char* kModule = "launcher";
constexpr const char* kStoreName = "settings";
constexpr const char* kLanguageKey = "language";

std::unique_ptr<SqliteStore> openStore(const std::filesystem::path& savesDir) {
  if (savesDir.empty()) return nullptr;
  try {
    return std::make_unique<SqliteStore>(savesDir, kModule, kStoreName);
  } catch (const std::exception& e) {
    std::cerr << "latchkey: the language choice is not kept: " << e.what() << '\n';
    return nullptr;
  }
}

}  // namespace

LanguageStore::LanguageStore(const std::filesystem::path& savesDir) : store_(openStore(savesDir)) {}

LanguageStore::~LanguageStore() = default;

std::optional<std::string> LanguageStore::chosen() const {
  if (!store_) return std::nullopt;
  std::optional<std::string> language = store_->getText(kLanguageKey);
  // A value this version does not know (edited by hand, or from a later one) is no choice.
  if (language && !isDisplayLanguage(*language)) return std::nullopt;
  return language;
}

void LanguageStore::choose(const std::string& language) {
  if (!store_) return;
  try {
    store_->setText(kLanguageKey, language);
  } catch (const std::exception& e) {
    std::cerr << "latchkey: the language choice is not kept: " << e.what() << '\n';
  }
}

std::optional<std::string> LanguageStore::chosenIn(const std::filesystem::path& savesDir) {
  if (savesDir.empty()) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::exists(SqliteStore::fileFor(savesDir, kModule, kStoreName), error))
    return std::nullopt;
  return LanguageStore(savesDir).chosen();
}

std::string startingLanguage(const std::optional<std::string>& forThisRun,
                             const std::optional<std::string>& chosen, const std::string& system) {
  if (forThisRun) return *forThisRun;
  if (chosen) return *chosen;
  return system;
}

}  // namespace latchkey::launcher
