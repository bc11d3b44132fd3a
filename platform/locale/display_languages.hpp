// The twenty display languages the app speaks: the name art and saves use for each (its
// frame label in localised clips), the code a player gives on the command line, and which
// one the system's locale asks for.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace latchkey {

struct DisplayLanguage {
  std::string_view name;  // "english", "chineseT"
  std::string_view code;  // "en", "zh-Hant"
};

inline constexpr std::string_view kDefaultLanguage = "english";

const std::array<DisplayLanguage, 20>& displayLanguages();
// The name for a code ("ja" gives "japanese"), or nothing for a code not among the twenty.
std::optional<std::string> languageForCode(std::string_view code);
bool isDisplayLanguage(std::string_view name);
// Every code, separated by ", ", for help texts.
std::string languageCodeList();

// The language one locale value names ("pt_BR.UTF-8" gives "portuguese", "zh_TW" gives
// "chineseT"), or nothing when it is none of the twenty.
std::optional<std::string> languageForLocale(std::string_view locale);

// The player's language from the environment: the first of LANGUAGE (a colon-separated
// list), LC_ALL, LC_MESSAGES and LANG that names one of the twenty, else English.
using EnvironmentReader = std::function<const char*(const char*)>;
std::string systemLanguage(const EnvironmentReader& getenv);

}  // namespace latchkey
