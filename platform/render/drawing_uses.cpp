#include "platform/render/drawing_uses.hpp"

#include <mutex>

namespace latchkey {
namespace {

struct Announcement {
  std::uint64_t number;
  std::weak_ptr<const void> owner;
  std::vector<DrawingUse> uses;
};

// Never destroyed, so that a library still loading when the process ends finds it.
struct Announced {
  std::mutex lock;
  std::uint64_t last = 0;
  std::vector<Announcement> all;
};
Announced& announced() {
  static auto* all = new Announced;
  return *all;
}

}  // namespace

void announceDrawingUses(std::weak_ptr<const void> owner, std::vector<DrawingUse> uses) {
  Announced& a = announced();
  std::lock_guard hold(a.lock);
  std::erase_if(a.all, [](const Announcement& old) { return old.owner.expired(); });
  a.all.push_back({++a.last, std::move(owner), std::move(uses)});
}

std::vector<std::vector<DrawingUse>> drawingUsesSince(std::uint64_t& seen) {
  Announced& a = announced();
  std::lock_guard hold(a.lock);
  // Dropped as soon as their library goes, so that they keep none of its drawings.
  std::erase_if(a.all, [](const Announcement& old) { return old.owner.expired(); });
  std::vector<std::vector<DrawingUse>> uses;
  for (const Announcement& each : a.all)
    if (each.number > seen) uses.push_back(each.uses);
  seen = a.last;
  return uses;
}

}  // namespace latchkey
