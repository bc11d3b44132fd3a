/*
 * Renames a damaged save and its two companions to a free name with one common stem, so that they
 * still belong together afterwards. A HeldCompanions made before the file is checked keeps second
 * names for the companions, and moveAsideDamaged falls back on those names, so it must run while
 * that object is alive.
 */
#include "platform/store/damaged_file.hpp"

#include <ctime>
#include <string>
#include <system_error>

#include "platform/store/store_value.hpp"

namespace latchkey {
namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::filesystem::path companion(const std::filesystem::path& file, const char* suffix) {
  return file.string() + suffix;
}

std::filesystem::path held(const std::filesystem::path& file, const char* suffix) {
  return file.string() + suffix + ".held";
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A name also counts as used when only a companion has it: rename replaces an existing target,
// which would destroy the log of an earlier save.
bool taken(const std::filesystem::path& target) {
  if (std::filesystem::exists(target)) return true;
  for (const char* suffix : kCompanions) {
    if (std::filesystem::exists(companion(target, suffix))) return true;
  }
  return false;
}

std::filesystem::path freeName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".corrupt-" + timestamp();
  std::filesystem::path target = base;
  for (int n = 2; taken(target); ++n) target = base + "-" + std::to_string(n);
  return target;
}

void moveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  if (error) {
    throw StoreError("cannot move damaged save " + from.string() + " to " + to.string() + ": " +
                     error.message());
  }
}

}  // namespace

HeldCompanions::HeldCompanions(const std::filesystem::path& file) : file_(file) {
  for (const char* suffix : kCompanions) {
    std::error_code ignored;
    // A link left by an earlier run would make both calls below fail, and its old contents would
    // then pass for the current log.
    std::filesystem::remove(held(file_, suffix), ignored);
    if (!std::filesystem::exists(companion(file_, suffix), ignored)) continue;
    std::filesystem::create_hard_link(companion(file_, suffix), held(file_, suffix), ignored);
    // Some file systems have no hard links; a copy serves there.
    if (ignored) {
      std::filesystem::copy_file(companion(file_, suffix), held(file_, suffix), ignored);
    }
  }
}

// After a move the held names may already be gone, which is no error here.
HeldCompanions::~HeldCompanions() {
  for (const char* suffix : kCompanions) {
    std::error_code ignored;
    std::filesystem::remove(held(file_, suffix), ignored);
  }
}

std::filesystem::path moveAsideDamaged(const std::filesystem::path& file) {
  const std::filesystem::path target = freeName(file);
  moveFile(file, target);
  // A log left under the old name would be replayed into the fresh store.
  for (const char* suffix : kCompanions) {
    if (std::filesystem::exists(companion(file, suffix))) {
      moveFile(companion(file, suffix), companion(target, suffix));
    } else if (std::filesystem::exists(held(file, suffix))) {
      // The companion has vanished from its own name, so the held one takes its place beside the
      // moved file.
      moveFile(held(file, suffix), companion(target, suffix));
    }
  }
  return target;
}

}  // namespace latchkey
