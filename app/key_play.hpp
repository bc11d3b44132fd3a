// Keyboard and gamepad play in the app: the stage's key focus with what only the app knows
// filled in. Back presses the screen's own back control (a close-up's arrow, an inspect
// view's or a panel's close button, the launcher's pause panel) or else pauses the game; on
// the launcher's menu it does nothing. A carried item may be let go on any drop target of
// the scene. A hint rings what the game's finisher would touch next.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/focus/focus_ring.hpp"
#include "platform/focus/key_focus.hpp"

namespace latchkey {

class App;
class Stage;

class KeyPlay {
 public:
  // Throws ArtError when the rings' art cannot be loaded.
  KeyPlay(App& app, Stage& stage, const std::filesystem::path& assetsDir);

  // Key and button names as focus_input.hpp lists them; false for a name that does nothing.
  bool key(std::string_view name, bool down);
  bool button(std::string_view name, bool down);

  KeyFocus& focus() { return *focus_; }

 private:
  void back();
  std::vector<Clip::Ptr> dropPlaces();
  std::vector<Clip::Ptr> hint();
  std::vector<Clip::Ptr> barOutOfView();
  void scrollBarTo(Clip& slot);

  App& app_;
  Stage& stage_;
  FocusRingArt art_;
  std::unique_ptr<KeyFocus> focus_;
};

}  // namespace latchkey
