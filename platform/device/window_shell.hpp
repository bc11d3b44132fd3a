// The device shell on a desktop: one resizable SDL window that shows the stage stretched
// to its real pixel size, turns mouse and touch into the stage's pointer events, follows
// real time with the scheduler, and tells the app when it comes to the front or leaves it.
// Keys and the buttons of any game controller (plugged in before or during the run) go to the
// app by name: keys as "Up", "Tab", "Shift+Tab", "Return", "Space", "Escape", "H", "?";
// buttons by SDL's names ("a", "dpup"), the left stick as the d-pad.
#pragma once

#include <functional>
#include <string_view>

namespace latchkey {

class Stage;
class Scheduler;
class Renderer;

struct WindowOptions {
  bool fullscreen = false;
  const char* title = "Latchkey";
  std::function<void()> onActivate;    // the app came to the front
  std::function<void()> onDeactivate;  // the app lost the front (focus lost or minimised)
  std::function<void(std::string_view name, bool down)> onKey;
  std::function<void(std::string_view name, bool down)> onButton;
};

// Runs the event loop until the window is closed. Returns the process exit status:
// 0 after a normal close, 2 when no display can be opened (after saying so on stderr).
int runWindow(Stage& stage, Scheduler& scheduler, Renderer& renderer, const WindowOptions& options);

}  // namespace latchkey
