#include "platform/render/drawing_uses.hpp"

#include <mutex>

namespace latchkey {
namespace {

// With no renderer taking them (a headless run), announcements would pile up: past this
// many, the oldest go.
constexpr std::size_t kMostKept = 8192;

std::mutex usesLock;
std::vector<DrawingUse> announced;

}  // namespace

void announceDrawingUses(std::vector<DrawingUse> uses) {
  std::lock_guard hold(usesLock);
  announced.insert(announced.end(), std::make_move_iterator(uses.begin()),
                   std::make_move_iterator(uses.end()));
  if (announced.size() > kMostKept)
    announced.erase(announced.begin(), announced.end() - std::ptrdiff_t(kMostKept));
}

std::vector<DrawingUse> takeDrawingUses() {
  std::lock_guard hold(usesLock);
  std::vector<DrawingUse> taken;
  taken.swap(announced);
  return taken;
}

}  // namespace latchkey
