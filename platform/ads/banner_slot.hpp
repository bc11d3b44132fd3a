// Where a banner shows: the standard 320 x 50 size, centred at the top of the stage. Both
// ad services put their banners here, and every screen keeps this strip free of anything a
// player needs, so an ad never takes a touch meant for the game.
#pragma once

#include "platform/stage/geometry.hpp"

namespace latchkey {

inline constexpr double kBannerWidth = 320;
inline constexpr double kBannerHeight = 50;
inline constexpr Rect kBannerSlot{(800 - kBannerWidth) / 2, 0, kBannerWidth, kBannerHeight};

}  // namespace latchkey
