/*
 * Keeps the tables of commands, expectations, path resolvers and touch preparers, and runs script
 * lines through them. A text is parsed whole, then each line's first word picks a command;
 * "expect" repeats the same lookup one word further on in its own table. Commands turn paths into
 * clips through resolve. Failures travel up as exceptions until runLine puts the file, line number
 * and command in front of them, which ends the run.
 */
#include "platform/script/script_runner.hpp"

#include <algorithm>

#include "platform/script/builtin_commands.hpp"
#include "platform/script/script_parser.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey {
namespace {

std::string joinKeys(const std::map<std::string, ScriptCommand, std::less<>>& table) {
  std::string out;
  for (const auto& [name, command] : table) out += (out.empty() ? "" : ", ") + name;
  return out;
}

// Follows one child name per dot: "a.b" looks up a under the start, then b under a. An empty part,
// as in "a..b" or "a.", fails like an unknown name. The full path is passed along only for the
// message.
Clip& walk(Clip& from, std::string_view rest, std::string_view path) {
  Clip* at = &from;
  while (true) {
    std::size_t dot = rest.find('.');
    std::string_view part = rest.substr(0, dot);
    Clip* next = part.empty() ? nullptr : at->child(part);
    if (!next)
      throw ScriptFailure("no clip at " + std::string(path) + ": \"" + at->name() +
                          "\" has no child \"" + std::string(part) + "\"");
    at = next;
    if (dot == std::string_view::npos) return *at;
    rest = rest.substr(dot + 1);
  }
}

}  // namespace

ScriptRunner::ScriptRunner(Stage& stage, Scheduler& scheduler, Renderer& renderer,
                           DefaultRoot defaultRoot)
    : stage_(stage),
      scheduler_(scheduler),
      renderer_(renderer),
      defaultRoot_(std::move(defaultRoot)) {
  // The handler reads the table when it runs, so kinds registered later are found too. It holds
  // this, which would point at the wrong runner in a copy; the class forbids copying.
  addCommand("expect", {"expect KIND ...", {}, [this](const ScriptArgs& args) {
                          if (args.empty())
                            throw ScriptFailure(
                                "usage: expect KIND ... (kinds: " + joinKeys(expectations_) + ")");
                          dispatch(expectations_, "expectation", args);
                        }});
  addPointerCommands(*this);
  addWaitCommand(*this);
  addShotCommand(*this);
  addStageExpectations(*this);
}

void ScriptRunner::addCommand(std::string name, ScriptCommand command) {
  commands_.insert_or_assign(std::move(name), std::move(command));
}

void ScriptRunner::addExpectation(std::string kind, ScriptCommand check) {
  expectations_.insert_or_assign(std::move(kind), std::move(check));
}

void ScriptRunner::addTouchPreparer(std::string prefix,
                                    std::function<void(const std::string& path)> prepare) {
  preparers_.emplace_back(std::move(prefix), std::move(prepare));
}

void ScriptRunner::prepareTouch(const std::string& path) {
  // Each preparer whose prefix matches runs, in the order added; a path that matches none is left
  // as it is.
  for (const auto& [prefix, prepare] : preparers_)
    if (path.starts_with(prefix)) prepare(path);
}

void ScriptRunner::addPathResolver(std::string prefix, PathResolver resolver) {
  resolvers_.emplace_back(std::move(prefix), std::move(resolver));
}

Clip& ScriptRunner::resolve(std::string_view path) const {
  if (path.empty()) throw ScriptFailure("empty path");
  if (path == "/") return stage_.root();
  // The walk starts after the slash, but messages keep the path as written.
  if (path.front() == '/') return walk(stage_.root(), path.substr(1), path);
  // The first registered prefix that matches decides, even when its resolver finds nothing: there
  // is no falling back to a later prefix or to the default root.
  for (const auto& [prefix, resolver] : resolvers_) {
    if (!path.starts_with(prefix)) continue;
    Clip* found = resolver(path.substr(prefix.size()));
    if (!found) throw ScriptFailure("no clip at " + std::string(path));
    return *found;
  }
  // The default root is asked for at each lookup, so it may change while a script runs.
  return walk(defaultRoot_(), path, path);
}

// Needs at least one word, since the first is the key. For "expect visible a.b" the command table
// gets three words and passes on two; the expectation table then passes on only the path, which
// matches its count of 1.
void ScriptRunner::dispatch(const std::map<std::string, ScriptCommand, std::less<>>& table,
                            std::string_view what, const ScriptArgs& words) {
  auto it = table.find(words.front());
  if (it == table.end())
    throw ScriptFailure("unknown " + std::string(what) + " \"" + words.front() +
                        "\" (known: " + joinKeys(table) + ")");
  const ScriptCommand& command = it->second;
  ScriptArgs args(words.begin() + 1, words.end());
  const auto& counts = command.argCounts;
  if (!counts.empty() && std::find(counts.begin(), counts.end(), args.size()) == counts.end())
    throw ScriptFailure("usage: " + command.usage);
  command.run(args);
}

void ScriptRunner::runLine(const ScriptLine& line) {
  try {
    dispatch(commands_, "command", line.words);
  } catch (const ScriptError&) {
    throw;
  } catch (const std::exception& e) {
    // Whatever the app throws while a step drives it is that step's failure.
    throw ScriptError(line.file + ":" + std::to_string(line.number) + ": " + line.text() + ": " +
                      e.what());
  }
}

void ScriptRunner::run(const std::vector<ScriptLine>& lines) {
  for (const ScriptLine& line : lines) runLine(line);
}

void ScriptRunner::runText(std::string_view text, const std::string& file) {
  // Parsing finishes before the first step runs, so a bad quote on the last line stops the script
  // before it touches the app.
  run(parseScript(text, file));
}

}  // namespace latchkey
