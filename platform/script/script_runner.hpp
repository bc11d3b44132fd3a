// Drives the app as a player would, from walkthrough scripts: it taps, drags and waits
// through the real stage and clock, checks what the stage shows, and stops at the first
// step that fails. It knows nothing of games: later layers add their own commands,
// expectation kinds and path prefixes through the same tables the built-ins use.
//
// Paths are instance names joined by dots. A leading "/" starts at the stage root; a
// registered prefix ("item:4") goes to its resolver; anything else starts at the default
// root, which the app supplies.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/script_line.hpp"

namespace latchkey {

class Clip;
class Stage;
class Scheduler;
class Renderer;

using ScriptArgs = std::vector<std::string>;

struct ScriptCommand {
  // The command as it should be written, shown when the arguments are wrong: "drag FROM TO".
  std::string usage;
  // The numbers of arguments it takes; empty when the command checks them itself.
  std::vector<std::size_t> argCounts;
  // Throws ScriptFailure saying what it found when the step fails.
  std::function<void(const ScriptArgs&)> run;
};

class ScriptRunner {
 public:
  using DefaultRoot = std::function<Clip&()>;
  // Null when the key names nothing.
  using PathResolver = std::function<Clip*(std::string_view key)>;

  ScriptRunner(Stage& stage, Scheduler& scheduler, Renderer& renderer, DefaultRoot defaultRoot);
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  Stage& stage() const { return stage_; }
  Scheduler& scheduler() const { return scheduler_; }
  Renderer& renderer() const { return renderer_; }

  // A command of that name, replacing any before it.
  void addCommand(std::string name, ScriptCommand command);
  // An "expect KIND ..." check; its arguments are the words after KIND.
  void addExpectation(std::string kind, ScriptCommand check);
  // Paths starting with the prefix go to the resolver with the rest of the path.
  void addPathResolver(std::string prefix, PathResolver resolver);

  // Before a pointer command touches a path with the prefix, the preparer brings it where a
  // player could touch it (for example, scrolls a list until the entry shows).
  void addTouchPreparer(std::string prefix, std::function<void(const std::string& path)> prepare);
  void prepareTouch(const std::string& path);

  // Throws ScriptFailure naming the path when it leads nowhere.
  Clip& resolve(std::string_view path) const;

  // Run in order up to the first failure, which is thrown as ScriptError naming file and line.
  void run(const std::vector<ScriptLine>& lines);
  void runLine(const ScriptLine& line);
  void runText(std::string_view text, const std::string& file = "script");

 private:
  void dispatch(const std::map<std::string, ScriptCommand, std::less<>>& table,
                std::string_view what, const ScriptArgs& words);

  Stage& stage_;
  Scheduler& scheduler_;
  Renderer& renderer_;
  DefaultRoot defaultRoot_;
  std::map<std::string, ScriptCommand, std::less<>> commands_;
  std::map<std::string, ScriptCommand, std::less<>> expectations_;
  std::vector<std::pair<std::string, PathResolver>> resolvers_;
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> preparers_;
};

}  // namespace latchkey
