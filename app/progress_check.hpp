// The checks that hold after every step a player can take in a game: the game timeline
// shows a scene the game knows, the bar holds its items without a gap, and in play (and on
// the completion screen) what the game keeps in memory is what its saves hold on disk:
// every progress variable, the bar slot by slot, the scene to resume. Scripts run them as "expect
// consistent"; the explorer after every event it makes.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace latchkey {

class SqliteStore;
namespace engine {
class GameContainer;
}

class ProgressCheck {
 public:
  explicit ProgressCheck(std::filesystem::path savesDir);
  ~ProgressCheck();
  ProgressCheck(const ProgressCheck&) = delete;
  ProgressCheck& operator=(const ProgressCheck&) = delete;

  // What is wrong with the open game (`module` its name), or nothing.
  std::optional<std::string> fault(engine::GameContainer& game, const std::string& module);
  // Lets go of the saves file, before the app closes it or replaces it.
  void forget();
  // The scenes the game can show, learnt from its timeline the first time it is checked.
  const std::vector<std::string>& knownScenes(engine::GameContainer& game,
                                              const std::string& module);

 private:
  std::optional<std::string> savesFault(const engine::GameContainer& game,
                                        const SqliteStore& saved) const;
  std::optional<std::string> sceneFault(engine::GameContainer& game, const std::string& module);

  std::filesystem::path savesDir_;
  // A second connection to the game's own file, kept open: opening costs a check of the file.
  std::string readerModule_;
  std::unique_ptr<SqliteStore> reader_;
  std::map<std::string, std::vector<std::string>> knownScenes_;  // by module
};

}  // namespace latchkey
