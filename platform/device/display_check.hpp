// Telling a real display from SDL's stand-ins. Without DISPLAY, SDL quietly picks its
// "offscreen" driver and the window would open where nobody can see it, so those drivers
// count as a display only when the user asked for them by name.
#pragma once

namespace latchkey {

// driver: the video driver SDL chose; requested: the SDL_VIDEODRIVER value, or null.
bool isRealDisplay(const char* driver, const char* requested);

// Starts SDL's video once to see whether a real display is there, with the windowing
// libraries' own messages kept off the terminal, and stops it again. Checked before sound
// is opened, so that a start without a display ends in one line and nothing else.
bool displayAvailable();

}  // namespace latchkey
