// Runs a walkthrough script file to the end or to its first failure, and turns the outcome
// into the process exit status.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>

namespace latchkey {

class ScriptRunner;

// Far more than any walkthrough needs, and little enough to hold whole.
inline constexpr std::size_t kLargestScriptBytes = 4 * 1024 * 1024;

// 0 when every line passed; 1 after a failure, said on err with the file and line;
// 2 when the file cannot be read or is larger than kLargestScriptBytes.
int runScriptFile(ScriptRunner& runner, const std::filesystem::path& file, std::ostream& err);

}  // namespace latchkey
