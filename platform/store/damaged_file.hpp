// Setting a damaged save file aside: it is renamed next to where it was, with the time it was
// found, so that the game can start afresh while the old progress stays there to be rescued.
#pragma once

#include <filesystem>

namespace latchkey {

// Renames `file` to "<file>.corrupt-YYYYMMDD-HHMMSS" (local time; "-2", "-3"… when taken) and
// its SQLite "-wal" and "-shm" companions alongside. Returns the new path of the file itself.
// Throws StoreError when it cannot be moved, so that nothing is ever overwritten.
std::filesystem::path moveAsideDamaged(const std::filesystem::path& file);

}  // namespace latchkey
