#include "platform/script/script_file.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string>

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
  // Read one byte past the limit to tell a file at the limit from a larger one (or an
  // endless one such as /dev/zero), without holding more than that.
  std::string text(kLargestScriptBytes + 1, '\0');
  in.read(text.data(), std::streamsize(text.size()));
  text.resize(std::size_t(in.gcount()));
  if (text.size() > kLargestScriptBytes) {
    err << "cannot read script " << file.string() << ": it is larger than "
        << kLargestScriptBytes / (1024 * 1024) << " MiB\n";
    return 2;
  }
  try {
    runner.runText(text, file.string());
  } catch (const ScriptError& e) {
    err << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace latchkey
