#include "platform/script/script_file.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>

#include "platform/script/script_runner.hpp"

namespace latchkey {

int runScriptFile(ScriptRunner& runner, const std::filesystem::path& file, std::ostream& err) {
  std::error_code ignored;
  if (std::filesystem::is_directory(file, ignored)) {
    err << "cannot read script " << file.string() << ": it is a folder\n";
    return 2;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    int code = errno;
    err << "cannot read script " << file.string() << ": " << std::strerror(code) << '\n';
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    runner.runText(text.str(), file.string());
  } catch (const ScriptError& e) {
    err << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace latchkey
