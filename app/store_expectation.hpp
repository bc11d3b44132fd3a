// The "expect store KEY VALUE" check of scripts: what the open game has saved, read from its
// progress store on disk the way the game will read it when it is opened again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace latchkey {

// The store lives under the module's name, as the engine opens it (savesDir/G1).
// VALUE is read as the stored value's type: text as it is, an integer in decimal, a flag as
// 1/0 or true/false, a list as its JSON array. Throws ScriptFailure saying what was found.
void expectStoreValue(const std::filesystem::path& savesDir,
                      const std::optional<std::string>& openModule, const std::string& key,
                      const std::string& wanted);

}  // namespace latchkey
