// A settings file: the JSON object a module or the launcher reads its link targets, game
// numbers, titles and store and ad identifiers from. Keys name nested values by dots
// ("links.moreGames"). The platform does not know which keys a caller needs: the caller
// declares them with require() right after load, so a bad file fails at start with an
// error naming the file, the key and what was expected.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace latchkey {

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class SettingKind {
  Text,
  Integer,
  Url,  // text holding an http or https address
};

struct SettingRequirement {
  std::string key;
  SettingKind kind;
};

class Settings {
 public:
  // Throws SettingsError when the file cannot be read, is not JSON or is not an object.
  static Settings load(const std::filesystem::path& file);

  const std::filesystem::path& file() const { return file_; }

  // Throws SettingsError for the first requirement that is missing or of the wrong kind.
  void require(const std::vector<SettingRequirement>& requirements) const;

  // Each throws SettingsError when the key is missing or holds the wrong kind of value.
  std::string text(std::string_view key) const;
  std::int64_t integer(std::string_view key) const;
  std::string url(std::string_view key) const;
  // Nothing when the key is missing or null; still an error when it holds something else.
  std::optional<std::string> optionalText(std::string_view key) const;
  // An object of texts by name, such as one text per display language; empty when the key
  // is missing or null, an error when it holds anything but an object of texts.
  std::map<std::string, std::string, std::less<>> optionalTexts(std::string_view key) const;

 private:
  Settings(std::filesystem::path file, std::shared_ptr<const nlohmann::json> root);
  const nlohmann::json* find(std::string_view key) const;
  const nlohmann::json& at(std::string_view key, std::string_view expected) const;
  [[noreturn]] void fail(std::string_view key, const std::string& problem) const;

  std::filesystem::path file_;
  std::shared_ptr<const nlohmann::json> root_;
};

}  // namespace latchkey
