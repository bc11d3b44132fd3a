// The menu's language button and its panel of the twenty display languages. The panel
// opens on the language in use with its button lit; a touch lights another, OK closes the
// panel, keeps the choice in the launcher's store and shows the launcher's texts in it.
// Games opened afterwards start in it.
#pragma once

#include <string>

#include "launcher/language_store.hpp"
#include "platform/stage/clip.hpp"

namespace latchkey::launcher {

class LanguageMenu {
 public:
  // root shows its translated texts in the language; store keeps the player's choice.
  LanguageMenu(Clip& root, LanguageStore& store, std::string language);

  const std::string& language() const { return language_; }
  // Wires the menu's langBtn and langPanel, closed, each time the menu shows.
  void bind(Clip& menu);

 private:
  void open(Event&);
  void choose(Event& e);
  void confirm(Event&);
  void lightChosen();

  Clip& root_;
  LanguageStore& store_;
  std::string language_;
  std::string pending_;
  Clip* panel_ = nullptr;
};

}  // namespace latchkey::launcher
