#include "platform/render/drawing_uses.hpp"

#include <mutex>

namespace latchkey {
namespace {

// With no renderer taking them (a headless run), announcements would pile up: past this
// many, the oldest go.
constexpr std::size_t kMostKept = 8192;

// Never destroyed, so that a library still loading when the process ends finds it.
struct Announced {
  std::mutex lock;
  std::vector<DrawingUse> uses;
};
Announced& announced() {
  static auto* all = new Announced;
  return *all;
}

}  // namespace

void announceDrawingUses(std::vector<DrawingUse> uses) {
  Announced& all = announced();
  std::lock_guard hold(all.lock);
  all.uses.insert(all.uses.end(), std::make_move_iterator(uses.begin()),
                  std::make_move_iterator(uses.end()));
  if (all.uses.size() > kMostKept)
    all.uses.erase(all.uses.begin(), all.uses.end() - std::ptrdiff_t(kMostKept));
}

std::vector<DrawingUse> takeDrawingUses() {
  Announced& all = announced();
  std::lock_guard hold(all.lock);
  std::vector<DrawingUse> taken;
  taken.swap(all.uses);
  return taken;
}

}  // namespace latchkey
