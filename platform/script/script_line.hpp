// One command of a walkthrough script as read from its file, and the two ways a run stops:
// a command that fails says what it saw (ScriptFailure); the runner adds where it was
// (ScriptError), so the message names the file and line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace latchkey {

struct ScriptLine {
  std::string file;
  int number = 0;
  std::vector<std::string> words;  // the command's name first, then its arguments

  // The words joined again, quoted where needed, for messages.
  std::string text() const;
};

class ScriptFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "file:line: command: what went wrong"
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace latchkey
