// The launcher's own store: the display language the player chose with the menu's language
// button, kept between runs in <savesDir>/launcher/settings.sqlite3 apart from every game's
// saves. The file is made at the first choice. Without a saves folder (tests) nothing is kept.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace latchkey::launcher {

class LanguageStore {
 public:
  explicit LanguageStore(const std::filesystem::path& savesDir);
  ~LanguageStore();

  // The chosen language, when one of the twenty was chosen before or in this run.
  const std::optional<std::string>& chosen() const { return chosen_; }
  // A write that fails is said on stderr; the choice still holds for this run.
  void choose(const std::string& language);

  // The chosen language in savesDir without creating the store, for a game played alone.
  static std::optional<std::string> chosenIn(const std::filesystem::path& savesDir);

 private:
  std::filesystem::path savesDir_;
  std::optional<std::string> chosen_;
};

// The language the app starts in: the one given for this run, else the player's choice
// from the menu, else the system's.
std::string startingLanguage(const std::optional<std::string>& forThisRun,
                             const std::optional<std::string>& chosen, const std::string& system);

}  // namespace latchkey::launcher
