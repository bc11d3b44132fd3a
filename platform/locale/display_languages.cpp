/*
 * Maps between language names, codes and locale strings by scanning two small tables.
 * languageForLocale cuts off the language subtag, sends Chinese to traditionalChinese and looks
 * the others up in kLocaleLanguages; names and codes are answered from the table behind
 * displayLanguages. systemLanguage feeds it environment values until one matches. The names in the
 * two tables have to agree, or a locale would give a name that isDisplayLanguage refuses.
 */
#include "platform/locale/display_languages.hpp"

#include <algorithm>
#include <cctype>

namespace latchkey {
namespace {

// Locale language subtags (ISO 639-1); Chinese is told apart by region or script below.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kLocaleLanguages{{
    {"en", "english"},
    {"ar", "arabic"},
    {"da", "danish"},
    {"fr", "french"},
    {"de", "german"},
    {"el", "greek"},
    {"it", "italian"},
    {"ja", "japanese"},
    {"ko", "korean"},
    {"ms", "malay"},
    {"pl", "polish"},
    {"pt", "portuguese"},
    {"ru", "russian"},
    {"es", "spanish"},
    {"sv", "swedish"},
    {"tr", "turkish"},
    {"vi", "vietnamese"},
    {"nl", "dutch"},
}};

std::string lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, which a plain char can hold, so the bytes go in
  // as unsigned char.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// Traditional characters where the script says so, or else the region (Taiwan, Hong Kong,
// Macao); rest is what follows "zh", such as "_TW.UTF-8" or "-Hans-HK".
bool traditionalChinese(std::string_view rest) {
  bool traditionalRegion = false;
  while (!rest.empty()) {
    // Each pass starts on a separator, which is dropped here. "_TW.UTF-8" splits into "tw", "utf"
    // and "8", so the region decides; with "-Hans-HK" the script returns before "HK" is read.
    rest.remove_prefix(1);
    std::size_t end = rest.find_first_of("_-.@");
    std::string part = lower(rest.substr(0, end));
    if (part == "hant") return true;
    if (part == "hans") return false;
    traditionalRegion |= part == "tw" || part == "hk" || part == "mo";
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end);
  }
  return traditionalRegion;
}

}  // namespace

const std::array<DisplayLanguage, 20>& displayLanguages() {
  // Static, so the returned reference outlives the call; languageCodeList lists the codes in this
  // order.
  static constexpr std::array<DisplayLanguage, 20> kLanguages{{
      {"english", "en"},    {"arabic", "ar"},        {"danish", "da"},        {"french", "fr"},
      {"german", "de"},     {"greek", "el"},         {"italian", "it"},       {"japanese", "ja"},
      {"korean", "ko"},     {"malay", "ms"},         {"polish", "pl"},        {"portuguese", "pt"},
      {"russian", "ru"},    {"spanish", "es"},       {"swedish", "sv"},       {"turkish", "tr"},
      {"vietnamese", "vi"}, {"chineses", "zh-Hans"}, {"chineseT", "zh-Hant"}, {"dutch", "nl"},
  }};
  return kLanguages;
}

std::optional<std::string> languageForCode(std::string_view code) {
  // The match is exact: neither "zh-hans" nor plain "zh" finds anything.
  for (const DisplayLanguage& language : displayLanguages())
    if (language.code == code) return std::string(language.name);
  return std::nullopt;
}

bool isDisplayLanguage(std::string_view name) {
  return std::any_of(displayLanguages().begin(), displayLanguages().end(),
                     [name](const DisplayLanguage& language) { return language.name == name; });
}

std::string languageCodeList() {
  std::string list;
  for (const DisplayLanguage& language : displayLanguages()) {
    if (!list.empty()) list += ", ";
    list += language.code;
  }
  return list;
}

std::optional<std::string> languageForLocale(std::string_view locale) {
  std::size_t end = locale.find_first_of("_-.@");
  std::string language = lower(locale.substr(0, end));
  // The rest keeps its leading separator, as traditionalChinese expects. substr would throw for
  // npos, so a bare "zh" gets an empty rest and comes out as "chineses".
  std::string_view rest = end == std::string_view::npos ? std::string_view{} : locale.substr(end);
  if (language == "zh") return traditionalChinese(rest) ? "chineseT" : "chineses";
  // Norwegian and others are not among the twenty; "C" and "POSIX" name no language.
  for (const auto& [subtag, name] : kLocaleLanguages)
    if (language == subtag) return std::string(name);
  return std::nullopt;
}

std::string systemLanguage(const EnvironmentReader& getenv) {
  auto fromVariable = [&getenv](const char* variable) -> std::optional<std::string> {
    const char* value = getenv(variable);
    if (!value) return std::nullopt;
    std::string_view list(value);
    while (!list.empty()) {
      std::size_t colon = list.find(':');
      // In "nb:de_DE:en", "nb" matches nothing and "de_DE" gives "german", so "en" is not reached.
      // An empty entry matches nothing and is passed over.
      if (auto language = languageForLocale(list.substr(0, colon))) return language;
      if (colon == std::string_view::npos) break;
      list.remove_prefix(colon + 1);
    }
    return std::nullopt;
  };
  // A variable that is set but names none of the twenty, such as LC_ALL=C, does not end the
  // search; LANG can still decide.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    if (auto language = fromVariable(variable)) return *language;
  return std::string(kDefaultLanguage);
}

}  // namespace latchkey
