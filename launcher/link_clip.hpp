// The menu's two link clips, Symbol1copy4_2 (the maker's website, logofun) and Symbol4_17
// (the maker's page in the app store, logofun2): a press on one opens its address.
#pragma once

#include <functional>

#include "platform/stage/clip.hpp"

namespace latchkey::launcher {

// Wires the press on the clip's first frame, so each new instance of it is wired as it appears.
void bindLinkClip(Clip& link, std::function<void(Event&)> onPress);

}  // namespace latchkey::launcher
