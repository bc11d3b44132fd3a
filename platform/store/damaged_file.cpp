#include "platform/store/damaged_file.hpp"

#include <ctime>
#include <string>
#include <system_error>

#include "platform/store/store_value.hpp"

namespace latchkey {
namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool taken(const std::filesystem::path& target) {
  if (std::filesystem::exists(target)) return true;
  for (const char* companion : kCompanions) {
    if (std::filesystem::exists(target.string() + companion)) return true;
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

std::filesystem::path moveAsideDamaged(const std::filesystem::path& file) {
  const std::filesystem::path target = freeName(file);
  moveFile(file, target);
  for (const char* companion : kCompanions) {
    const std::filesystem::path from = file.string() + companion;
    if (std::filesystem::exists(from)) moveFile(from, target.string() + companion);
  }
  return target;
}

}  // namespace latchkey
