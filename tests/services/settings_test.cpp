/*
 * Reads settings from JSON fixture files and checks both the values returned and the wording of
 * the errors. Good reads go straight to the typed getters; for bad ones errorOf() turns the thrown
 * SettingsError into text, which tables of cases match by fragments. A message has to lead its
 * reader to the file, the key and the kind of value expected.
 */
#include "platform/settings/settings.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace latchkey {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

std::filesystem::path fixture(const char* name) {
  return std::filesystem::path(LATCHKEY_TEST_FIXTURES) / "services" / name;
}

// Lets a SettingsError be matched as plain text. If nothing is thrown the placeholder fails the
// match and shows up in the test output; any other exception type passes through.
std::string errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const SettingsError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(Settings, ReadsTypedValuesByDottedKeys) {
  Settings settings = Settings::load(fixture("good.json"));
  EXPECT_EQ(settings.text("title"), "Room One");
  EXPECT_EQ(settings.integer("gameNumber"), 7);
  EXPECT_EQ(settings.url("links.moreGames"), "https://example.com/more");
  EXPECT_EQ(settings.text("links.label"), "Visit us");
  EXPECT_EQ(settings.optionalText("links.label"), "Visit us");
  // A null value and an absent key both come back as nullopt, at the top level and inside links.
  EXPECT_EQ(settings.optionalText("tagline"), std::nullopt) << "null";
  EXPECT_EQ(settings.optionalText("links.missing"), std::nullopt);
}

TEST(Settings, UnreadableFilesFailAtLoadNamingTheFile) {
  struct Case {
    const char* file;
    const char* problem;
  };
  const Case cases[] = {
      {"nowhere.json", "cannot be read"},
      {"not_json.json", "not valid JSON"},
      {"top_is_list.json", "expected a JSON object at the top, found a list"},
  };
  for (const auto& c : cases) {
    // The whole path is expected in the message, not just the file name.
    EXPECT_THAT(errorOf([&] { Settings::load(fixture(c.file)); }),
                AllOf(HasSubstr(fixture(c.file).string()), HasSubstr(c.problem)))
        << c.file;
  }
}

TEST(Settings, BadValuesFailNamingFileKeyAndWhatWasExpected) {
  Settings settings = Settings::load(fixture("good.json"));
  struct Case {
    std::function<void()> read;
    const char* key;
    const char* problem;
  };
  // The lambdas are stored here and run later in the loop, reading through a reference to the one
  // settings object. In the title.main case the message names both the full key asked for and
  // title, the step where the path meets text instead of an object.
  const Case cases[] = {
      {[&] { settings.text("subtitle"); }, "\"subtitle\"", "missing (expected text)"},
      {[&] { settings.url("links.about"); }, "\"links.about\"",
       "missing (expected an http or https address)"},
      {[&] { settings.integer("title"); }, "\"title\"",
       "expected a whole number, found text \"Room One\""},
      {[&] { settings.integer("ratio"); }, "\"ratio\"",
       "expected a whole number, found the number 1.5"},
      {[&] { settings.integer("bigNumber"); }, "\"bigNumber\"", "expected a whole number"},
      {[&] { settings.text("gameNumber"); }, "\"gameNumber\"", "expected text, found the number 7"},
      {[&] { settings.text("links"); }, "\"links\"", "expected text, found an object"},
      {[&] { settings.text("ads"); }, "\"ads\"", "expected text, found a list"},
      {[&] { settings.url("links.store"); }, "\"links.store\"",
       "expected an http or https address, found text \"ftp://example.com/store\""},
      {[&] { settings.url("links.local"); }, "\"links.local\"",
       "expected an http or https address"},
      {[&] { settings.url("gameNumber"); }, "\"gameNumber\"", "expected an http or https address"},
      {[&] { settings.optionalText("gameNumber"); }, "\"gameNumber\"",
       "expected text or null, found the number 7"},
      {[&] { settings.text("title.main"); }, "\"title.main\"",
       "expected an object at \"title\", found text"},
  };
  for (const auto& c : cases) {
    // The quotes held in c.key close the match: key "title" does not match a message about
    // "title.main".
    EXPECT_THAT(errorOf(c.read),
                AllOf(HasSubstr(fixture("good.json").string()),
                      HasSubstr(std::string("key ") + c.key), HasSubstr(c.problem)))
        << c.key;
  }
  EXPECT_EQ(settings.text("title"), "Room One") << "a failed read leaves the settings usable";
}

TEST(Settings, RequireChecksEveryDeclaredKeyUpFront) {
  Settings settings = Settings::load(fixture("good.json"));
  EXPECT_NO_THROW(settings.require({{"title", SettingKind::Text},
                                    {"gameNumber", SettingKind::Integer},
                                    {"links.moreGames", SettingKind::Url}}));
  // title passes, then links.store holds an ftp address and must be the key named, although
  // subtitle after it is missing too.
  EXPECT_THAT(errorOf([&] {
                settings.require({{"title", SettingKind::Text},
                                  {"links.store", SettingKind::Url},
                                  {"subtitle", SettingKind::Text}});
              }),
              AllOf(HasSubstr("key \"links.store\""), HasSubstr("http or https")));
  EXPECT_THAT(errorOf([&] {
                settings.require({{"title", SettingKind::Integer}});
              }),
              HasSubstr("key \"title\": expected a whole number"))
      << "present but of the wrong kind";
}

}  // namespace
}  // namespace latchkey
