// Setting a damaged save file aside: it is renamed next to where it was, with the time it was
// found, so that the game can start afresh while the old progress stays there to be rescued.
#pragma once

#include <filesystem>

namespace latchkey {

// SQLite deletes the "-wal" and "-shm" companions when it closes a file it could not read,
// and the log ("-wal") may hold the newest progress. These hard links keep them while a file is
// checked; they are removed when the check is over.
class HeldCompanions {
 public:
  explicit HeldCompanions(const std::filesystem::path& file);
  ~HeldCompanions();
  HeldCompanions(const HeldCompanions&) = delete;
  HeldCompanions& operator=(const HeldCompanions&) = delete;

 private:
  std::filesystem::path file_;
};

// Renames `file` to "<file>.corrupt-YYYYMMDD-HHMMSS" (local time; "-2", "-3"… when taken) and
// its companions, or their held links, alongside. Returns the new path of the file itself.
// Throws StoreError when it cannot be moved, so that nothing is ever overwritten.
std::filesystem::path moveAsideDamaged(const std::filesystem::path& file);

}  // namespace latchkey
