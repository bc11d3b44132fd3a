/*
 * Wires the press handler when the link clip's first frame runs, not at the call.
 */
#include "launcher/link_clip.hpp"

namespace latchkey::launcher {

void bindLinkClip(Clip& link, std::function<void(Event&)> onPress) {
  link.setFrameAction(1, [&link, onPress = std::move(onPress)] {
    link.on(EventType::Press, HandlerKey::named(&link, "open"), onPress);
  });
}

}  // namespace latchkey::launcher
