// The player's language choice in the launcher's own store, and which language the app
// starts in.
#include "launcher/language_store.hpp"

#include <gtest/gtest.h>

#include "platform/store/sqlite_store.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::launcher {
namespace {

// Each use of LanguageStore here is a separate object or a static call, so a value read back has
// come from the saves folder and not from memory.
TEST(LanguageStore, KeepsTheChoiceForTheNextRunAndIgnoresAValueItDoesNotKnow) {
  testing::TempFolder saves;
  EXPECT_FALSE(LanguageStore::chosenIn(saves.path()));
  EXPECT_FALSE(std::filesystem::exists(saves.path() / "launcher")) << "looking creates no store";

  LanguageStore(saves.path()).choose("japanese");
  EXPECT_EQ(LanguageStore(saves.path()).chosen().value_or(""), "japanese");
  EXPECT_EQ(LanguageStore::chosenIn(saves.path()).value_or(""), "japanese");

  // Writes the stored text directly, past LanguageStore, so the next read meets a value that
  // exists but is not a known language. That reads as no choice at all; the earlier japanese does
  // not come back.
  SqliteStore(saves.path(), "launcher", "settings").setText("language", "klingon");
  EXPECT_FALSE(LanguageStore(saves.path()).chosen());
}

TEST(LanguageStore, WithoutASavesFolderKeepsNothing) {
  // With an empty path choose() has nowhere to write, and even this same object does not remember
  // the value.
  LanguageStore store({});
  store.choose("korean");
  EXPECT_FALSE(store.chosen());
}

TEST(StartingLanguage, IsTheRunsThenThePlayersChoiceThenTheSystems) {
  EXPECT_EQ(startingLanguage("korean", "french", "german"), "korean");
  EXPECT_EQ(startingLanguage(std::nullopt, "french", "german"), "french");
  EXPECT_EQ(startingLanguage(std::nullopt, std::nullopt, "german"), "german");
}

}  // namespace
}  // namespace latchkey::launcher
