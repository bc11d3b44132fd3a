/*
 * Turns the name of a key or controller button into the focus action it stands for, and supplies
 * the help text for those actions. Both lookups run one search over a constant table and return an
 * empty optional for a name the table lacks. The help rows are a separate list, not derived from
 * the tables, so a changed binding has to be changed in both places.
 */
#include "platform/focus/focus_input.hpp"

#include <array>
#include <utility>

namespace latchkey {
namespace {

using Names = std::pair<std::string_view, FocusInput>;

// A modifier is part of the name, not parsed: "Shift+Tab" matches only as a whole entry.
constexpr std::array kKeys{
    Names{"Up", FocusInput::Up},           Names{"Down", FocusInput::Down},
    Names{"Left", FocusInput::Left},       Names{"Right", FocusInput::Right},
    Names{"Tab", FocusInput::Next},        Names{"Shift+Tab", FocusInput::Previous},
    Names{"Return", FocusInput::Activate}, Names{"Enter", FocusInput::Activate},
    Names{"Space", FocusInput::Activate},  Names{"Escape", FocusInput::Back},
    Names{"H", FocusInput::Reveal},        Names{"?", FocusInput::Hint},
};

// The names of SDL's game controller buttons, as SDL_GameControllerGetStringForButton gives
// them, and the d-pad.
constexpr std::array kButtons{
    Names{"dpup", FocusInput::Up},
    Names{"dpdown", FocusInput::Down},
    Names{"dpleft", FocusInput::Left},
    Names{"dpright", FocusInput::Right},
    Names{"a", FocusInput::Activate},
    Names{"b", FocusInput::Back},
    Names{"y", FocusInput::Reveal},
    Names{"x", FocusInput::Hint},
    Names{"rightshoulder", FocusInput::Next},
    Names{"leftshoulder", FocusInput::Previous},
};

template <std::size_t N>
std::optional<FocusInput> lookUp(const std::array<Names, N>& table, std::string_view name,
                                 bool anyCase) {
  auto same = [anyCase](std::string_view a, std::string_view b) {
    // Equal lengths keep b[i] in range below and stop "Tab" from matching a longer name.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      char x = a[i], y = b[i];
      // Folds ASCII letters only, whatever the locale: 'H' becomes 'h', while '?' and '+' must
      // match exactly.
      if (anyCase && x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
      if (anyCase && y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
      if (x != y) return false;
    }
    return true;
  };
  // The first match wins, so two entries differing only in case would hide the later one.
  for (const auto& [n, input] : table)
    if (same(n, name)) return input;
  return std::nullopt;
}

}  // namespace

std::optional<FocusInput> keyInput(std::string_view keyName) {
  return lookUp(kKeys, keyName, true);
}

std::optional<FocusInput> buttonInput(std::string_view buttonName) {
  return lookUp(kButtons, buttonName, true);
}

std::vector<InputBinding> inputBindings() {
  return {
      {"arrow keys", "d-pad, left stick", "move the ring to the nearest thing in that direction"},
      {"Tab, Shift+Tab", "RB, LB", "the next or previous thing, in reading order"},
      {"Enter, Space", "A", "touch what the ring marks; pick up or drop an item"},
      {"Escape", "B", "put a carried item back, go back, or pause"},
      {"H (hold)", "Y (hold)", "show every place that can be touched"},
      {"?", "X", "show where the next step is"},
  };
}

std::string inputHelp() {
  auto line = [](const std::string& left, const std::string& does) {
    std::string text = "  " + left;
    // Pads the left part to column 34: "  Tab, Shift+Tab / RB, LB" is 25 characters and gets 9
    // spaces. One of 34 or more still gets a single space, so the columns never run together.
    return text + std::string(text.size() < 34 ? 34 - text.size() : 1, ' ') + does + "\n";
  };
  std::string text = "Playing with keys or a gamepad:\n";
  for (const InputBinding& b : inputBindings()) text += line(b.keys + " / " + b.buttons, b.does);
  return text + line("a long press on an empty spot", "show every place that can be touched");
}

}  // namespace latchkey
