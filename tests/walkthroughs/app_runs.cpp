/*
 * Runs the app through the shell and hands back its exit status and printed text. Every path and
 * flag is quoted into one command line, whose output goes to a file in the work folder that is
 * read once the command ends.
 */
#include "tests/walkthroughs/app_runs.hpp"

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace latchkey::testing {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& path) {
  std::string text = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
  // quote and reopens it: it's becomes 'it'\''s'.
  for (char c : path.string()) text += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return text + "'";
}

}  // namespace

fs::path appBinary() {
  return LATCHKEY_APP;
}

TempDir::TempDir(const fs::path& parent) {
  std::error_code ignored;
  fs::create_directories(parent, ignored);
  std::string pattern = (parent / "latchkey-walk-XXXXXX").string();
  // mkdtemp fills in the X's in place; on failure path_ stays empty and the destructor removes
  // nothing.
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

AppRun runApp(const fs::path& script, const fs::path& work, const std::vector<std::string>& flags,
              bool houseAds) {
  // The command changes into work first, so script and work must be absolute paths.
  const fs::path output = work / "output.txt";
  std::string extra;
  for (const std::string& flag : flags) extra += " " + quoted(fs::path(flag));
  // The app would speak the machine's locale; a script names a language with --lang.
  const std::string command = "cd " + quoted(work) +
                              " && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " +
                              quoted(appBinary()) + " --headless" + (houseAds ? "" : " --no-ads") +
                              " --data-dir " + quoted(work / "saves") + extra + " --script " +
                              quoted(script) + " > " + quoted(output) + " 2>&1";
  AppRun run;
  const int status = std::system(command.c_str());
  // Read before the status check, so a run that did not exit normally still returns its output.
  run.output = readAll(output);
  if (status == -1 || !WIFEXITED(status)) return run;
  run.exited = true;
  run.status = WEXITSTATUS(status);
  return run;
}

}  // namespace latchkey::testing
