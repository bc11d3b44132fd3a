// The engine's translation table: every text a game shows, in every display language, and
// each of them drawable with the fonts the app ships with.
#include "platform/art/translations.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/text_check.hpp"

namespace latchkey {
namespace {

// Loaded on the first call and then shared by the tests below, which only read it.
const Translations& table() {
  static const Translations loaded =
      Translations::load(LATCHKEY_SOURCE_DIR "/engine/art/translations.json");
  return loaded;
}

// The order counts as well as the names: the tables' own language lists are compared with this one
// as a whole, and a language's number is its position here counted from 1.
const std::vector<std::string> kLanguages = {
    "english",  "arabic",  "danish",     "french",   "german",     "greek",   "italian",
    "japanese", "korean",  "malay",      "polish",   "portuguese", "russian", "spanish",
    "swedish",  "turkish", "vietnamese", "chineses", "chineseT",   "dutch"};

// Sets how long a text may be. Panel also marks the sentences, which must differ from the English
// and between the two Chinese writings.
enum class Place { Button, Caption, Panel };

struct Key {
  const char* name;
  Place place;
};

// The TranslationTable tests check just the keys listed here, so a key added to the engine's table
// needs a row too.
constexpr Key kKeys[] = {
    {"play", Place::Button},
    {"continue", Place::Button},
    {"newGamePrompt", Place::Panel},
    {"newGame", Place::Button},
    {"continueSaved", Place::Button},
    {"instructions1", Place::Panel},
    {"instructions2", Place::Panel},
    {"instructionsStart", Place::Button},
    {"moreGames", Place::Button},
    {"likePage", Place::Panel},
    {"help", Place::Button},
    {"info", Place::Panel},
    {"music", Place::Button},
    {"effects", Place::Button},
    {"sound", Place::Button},
    {"skip", Place::Button},
    {"skipConfirm", Place::Panel},
    {"promotion", Place::Panel},
    {"congratulations", Place::Caption},
    {"escaped", Place::Caption},
    {"rating", Place::Caption},
};

// The characters of a UTF-8 text; the table loader has already refused malformed UTF-8.
std::u32string characters(std::string_view text) {
  // Gives one element per code point, so a combining mark counts as a character of its own.
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow, and the mask below keeps its payload
    // bits. For the bytes C3 A9, extra is 1, C3 & 1F gives 3, and (3 << 6) | 29 gives E9, the
    // letter é.
    int extra = byte < 0x80 ? 0 : byte < 0xe0 ? 1 : byte < 0xf0 ? 2 : 3;
    char32_t c = extra == 0 ? byte : byte & (0x3f >> extra);
    for (int k = 1; k <= extra && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

bool inRange(char32_t c, char32_t first, char32_t last) {
  return c >= first && c <= last;
}

TEST(TranslationTable, ListsTheDisplayLanguagesInFrameOrder) {
  EXPECT_EQ(table().languages(), kLanguages);
  EXPECT_EQ(table().languageNumber("english"), 1);
  EXPECT_EQ(table().languageNumber("chineseT"), 19);
  EXPECT_EQ(table().languageNumber("dutch"), 20);
}

TEST(TranslationTable, EveryKeyHasATextInEveryLanguage) {
  for (const Key& key : kKeys) {
    // Asserts rather than expects, so that no text is asked for under a key the table lacks.
    ASSERT_TRUE(table().hasKey(key.name)) << key.name;
    for (const std::string& language : kLanguages)
      EXPECT_FALSE(table().text(key.name, language).empty()) << key.name << " / " << language;
  }
}

// A missing glyph shows as a box on screen; buttons may be drawn bold, so both weights count.
TEST(TranslationTable, EveryTextHasAGlyphForEachCharacter) {
  for (bool bold : {false, true}) {
    TextStyle style;
    style.bold = bold;
    style.width = 400;
    for (const Key& key : kKeys)
      for (const std::string& language : kLanguages) {
        const std::string& text = table().text(key.name, language);
        EXPECT_EQ(unknownGlyphCount(text, style), 0)
            << key.name << " / " << language << (bold ? " (bold): " : ": ") << text;
      }
  }
}

struct Script {
  const char* language;
  const char* name;
  bool (*isOwn)(char32_t);
};

// The ranges tell scripts apart, not languages: Japanese accepts kana or the same Han range that
// both Chinese rows use. The lambdas capture nothing, which lets them convert to the plain
// function pointer in Script.
const Script kScripts[] = {
    {"arabic", "Arabic", [](char32_t c) { return inRange(c, 0x0600, 0x06ff); }},
    {"greek", "Greek", [](char32_t c) { return inRange(c, 0x0370, 0x03ff); }},
    {"russian", "Cyrillic", [](char32_t c) { return inRange(c, 0x0400, 0x04ff); }},
    {"korean", "Hangul", [](char32_t c) { return inRange(c, 0xac00, 0xd7a3); }},
    {"japanese", "kana or kanji",
     [](char32_t c) { return inRange(c, 0x3040, 0x30ff) || inRange(c, 0x4e00, 0x9fff); }},
    {"chineses", "Han", [](char32_t c) { return inRange(c, 0x4e00, 0x9fff); }},
    {"chineseT", "Han", [](char32_t c) { return inRange(c, 0x4e00, 0x9fff); }},
};

// Catches a text pasted in the wrong column or left in English.
TEST(TranslationTable, NonLatinLanguagesAreWrittenInTheirOwnScript) {
  for (const Script& script : kScripts)
    for (const Key& key : kKeys) {
      std::u32string text = characters(table().text(key.name, script.language));
      // One letter of the script is enough, so digits, spaces and punctuation may stand beside it.
      EXPECT_TRUE(std::any_of(text.begin(), text.end(), script.isOwn))
          << key.name << " / " << script.language << " has no " << script.name << " letter";
      // A single unaccented Latin letter fails the text, even within a sentence otherwise in the
      // right script.
      EXPECT_FALSE(
          std::any_of(text.begin(), text.end(),
                      [](char32_t c) { return inRange(c, 'A', 'Z') || inRange(c, 'a', 'z'); }))
          << key.name << " / " << script.language << " has Latin letters";
    }
}

TEST(TranslationTable, SimplifiedAndTraditionalChineseAreSeparateTables) {
  // Short labels can be spelled alike in both writings, so over the whole key list one difference
  // is enough; the loop after this holds each panel text to the stricter rule.
  bool anyDifferent = false;
  for (const Key& key : kKeys)
    anyDifferent |= table().text(key.name, "chineses") != table().text(key.name, "chineseT");
  EXPECT_TRUE(anyDifferent);
  // Sentences always hold characters that the two writings spell differently.
  for (const Key& key : kKeys) {
    if (key.place == Place::Panel) {
      EXPECT_NE(table().text(key.name, "chineses"), table().text(key.name, "chineseT")) << key.name;
    }
  }
}

TEST(TranslationTable, SentencesAreTranslatedRatherThanLeftInEnglish) {
  for (const Key& key : kKeys) {
    // Buttons and captions are passed over, because a short word can rightly be the same in
    // another language.
    if (key.place != Place::Panel) continue;
    const std::string& english = table().text(key.name, "english");
    for (const std::string& language : kLanguages)
      if (language != "english") {
        EXPECT_NE(table().text(key.name, language), english) << key.name << " / " << language;
      }
  }
}

// Buttons, captions and panels have fixed boxes; longer texts would spill out of them.
TEST(TranslationTable, TextsFitTheirPlace) {
  for (const Key& key : kKeys) {
    // The limits count characters, not bytes or drawn width. A Russian button of 10 Cyrillic
    // letters takes 20 bytes in UTF-8 but counts as 10, within the 15 allowed.
    std::size_t limit = key.place == Place::Button ? 15 : key.place == Place::Caption ? 25 : 110;
    for (const std::string& language : kLanguages) {
      const std::string& text = table().text(key.name, language);
      EXPECT_LE(characters(text).size(), limit) << key.name << " / " << language << ": " << text;
    }
  }
}

// The other tables: each game's own texts and item names, the launcher's and the house ads'.
TEST(TranslationTables, EveryTextIsDrawableAndInItsLanguagesScript) {
  for (const char* file : {"games/g1/art/translations.json", "games/g2/art/translations.json",
                           "games/g3/art/translations.json", "launcher/art/translations.json",
                           "platform/ads/art/translations.json"}) {
    Translations other = Translations::load(std::string(LATCHKEY_SOURCE_DIR "/") + file);
    EXPECT_EQ(other.languages(), kLanguages) << file;
    TextStyle style;
    // These tables are checked for glyphs in the bold weight only, unlike the engine's, which is
    // checked in both.
    style.bold = true;
    style.width = 400;
    // The keys come from the table itself, so a text added to one of these files is checked
    // without a change here.
    for (const std::string& key : other.keys()) {
      for (const std::string& language : kLanguages)
        EXPECT_EQ(unknownGlyphCount(other.text(key, language), style), 0)
            << file << ": " << key << " / " << language;
      for (const Script& script : kScripts) {
        std::u32string text = characters(other.text(key, script.language));
        // Asks only for one letter of the language's own script. Latin letters may appear beside
        // it, which the engine's table does not allow.
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), script.isOwn))
            << file << ": " << key << " / " << script.language << " has no " << script.name
            << " letter";
      }
    }
  }
}

}  // namespace
}  // namespace latchkey
