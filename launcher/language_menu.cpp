/*
 * Keeps two languages apart: the one in use and the one lit on the panel. Opening copies the first
 * to the second, a touch changes only the second, and OK copies it back, stores it and applies it
 * to the root. The handlers use the panel unchecked, so they are wired only after bind has found
 * it.
 */
#include "launcher/language_menu.hpp"

#include <charconv>

#include "platform/locale/display_languages.hpp"

namespace latchkey::launcher {
namespace {

// Taken from the array's type alone; the call inside decltype is never evaluated.
constexpr int kLanguageCount = int(std::tuple_size_v<std::decay_t<decltype(displayLanguages())>>);

// Button "l7" is the seventh language; 0 for any other name.
int buttonNumber(const std::string& name) {
  int number = 0;
  if (name.size() < 2 || name[0] != 'l') return 0;
  // The whole rest of the name must be digits in range: "l7x" stops before the x and gives 0, as
  // does "l0".
  auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
  if (error != std::errc{} || end != name.data() + name.size()) return 0;
  return number >= 1 && number <= kLanguageCount ? number : 0;
}

}  // namespace

LanguageMenu::LanguageMenu(Clip& root, LanguageStore& store, std::string language)
    : root_(root), store_(store), language_(std::move(language)) {
  root_.setLanguage(language_);
}

void LanguageMenu::bind(Clip& menu) {
  panel_ = menu.child("langPanel");
  Clip* button = menu.child("langBtn");
  if (!panel_ || !button) return;
  panel_->setVisible(false);
  button->on(EventType::Touch, this, &LanguageMenu::open);
  for (int n = 1; n <= kLanguageCount; ++n)
    if (Clip* choice = panel_->child("l" + std::to_string(n)))
      choice->on(EventType::Touch, this, &LanguageMenu::choose);
  if (Clip* ok = panel_->child("btnOk")) ok->on(EventType::Touch, this, &LanguageMenu::confirm);
}

void LanguageMenu::open(Event&) {
  // Drops a choice that was lit but never confirmed.
  pending_ = language_;
  lightChosen();
  panel_->setVisible(true);
}

void LanguageMenu::choose(Event& e) {
  int number = buttonNumber(e.currentTarget->name());
  if (number == 0) return;
  pending_ = std::string(displayLanguages()[std::size_t(number - 1)].name);
  lightChosen();
}

void LanguageMenu::confirm(Event&) {
  panel_->setVisible(false);
  language_ = pending_;
  store_.choose(language_);
  root_.setLanguage(language_);
}

void LanguageMenu::lightChosen() {
  for (int n = 1; n <= kLanguageCount; ++n) {
    Clip* choice = panel_->child("l" + std::to_string(n));
    bool lit = displayLanguages()[std::size_t(n - 1)].name == pending_;
    if (choice) choice->gotoAndStop(lit ? 2 : 1);
  }
}

}  // namespace latchkey::launcher
