/*
 * Checks that a faulty translation table is refused with an ArtError naming the table file and the
 * place of the mistake. A row's JSON is written as words.json and loaded in two ways, directly
 * through Translations and through a library that refers to it. The same texts are expected from
 * both, so an error in the table must not be blamed on the library file alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/art/library.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey {
namespace {

using ::testing::HasSubstr;

// The unnamed namespace keeps this type apart from the one of the same name in the library refusal
// tests.
struct Refusal {
  const char* what;
  const char* json;
  const char* place;
  const char* detail;
};

std::ostream& operator<<(std::ostream& out, const Refusal& r) {
  return out << r.what;
}

// Together the rows demand a text for every key in every declared language and in no other. An
// empty text counts as missing, so it gives the same message as a language left out.
const Refusal kTableRefusals[] = {
    {"malformed json", R"({"languages": ["english"], )", "line 1", "syntax error"},
    {"no languages", R"({"texts": {}})", "words.json:", "missing field \"languages\""},
    {"languages not a list", R"({"languages": "english", "texts": {}})",
     "languages:", "must be an array"},
    {"empty language list", R"({"languages": [], "texts": {}})", "languages:", "no language"},
    {"a language twice", R"({"languages": ["english", "english"], "texts": {}})",
     "languages[1]:", "\"english\" twice"},
    {"a language that is not a name", R"({"languages": ["english", 3], "texts": {}})",
     "languages[1]:", "language name"},
    {"no texts", R"({"languages": ["english"]})", "words.json:", "missing field \"texts\""},
    {"a key missing a language",
     R"({"languages": ["english", "arabic"], "texts": {"play": {"english": "Play"}}})",
     "texts.play:", "no text for \"arabic\""},
    {"an empty text",
     R"({"languages": ["english", "arabic"], "texts": {"play": {"english": "Play", "arabic": ""}}})",
     "texts.play:", "no text for \"arabic\""},
    {"a text in an undeclared language",
     R"({"languages": ["english"], "texts": {"play": {"english": "Play", "arabik": "x"}}})",
     "texts.play:", "unknown field \"arabik\""},
    {"a text that is not a string",
     R"({"languages": ["english"], "texts": {"play": {"english": 5}}})",
     "texts.play.english:", "must be a string"},
    {"misspelt top field", R"({"languages": ["english"], "texts": {}, "text": {}})",
     "words.json:", "unknown field \"text\""},
};

class TranslationsRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(TranslationsRefusal, NamesTheTableFileAndThePlace) {
  const Refusal& r = GetParam();
  testing::TempFolder folder;
  folder.write("words.json", r.json);
  // This library is sound apart from the table it names, so a refusal can only come from
  // words.json.
  std::filesystem::path library =
      folder.write("lib.json", R"({"format": 1, "translations": "words.json", "symbols": {}})");
  for (const std::filesystem::path& file : {folder.path() / "words.json", library}) {
    try {
      if (file == library)
        Library::load(file);
      else
        Translations::load(file);
      // Not fatal, so the loop still goes on to the second way of loading.
      ADD_FAILURE() << file << " loaded although " << r.what;
    } catch (const ArtError& e) {
      EXPECT_THAT(e.what(), HasSubstr("words.json")) << r.what;
      EXPECT_THAT(e.what(), HasSubstr(r.place)) << r.what;
      EXPECT_THAT(e.what(), HasSubstr(r.detail)) << r.what;
    }
  }
}

// Turns each row into its own test, which tries both ways of loading.
INSTANTIATE_TEST_SUITE_P(EveryMistake, TranslationsRefusal, ::testing::ValuesIn(kTableRefusals));

}  // namespace
}  // namespace latchkey
