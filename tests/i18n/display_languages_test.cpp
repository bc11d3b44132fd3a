// The player's language: which of the twenty a locale names, the order in which the
// environment is read, and the codes the command line takes.
#include "platform/locale/display_languages.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/game_container.hpp"

namespace latchkey {
namespace {

TEST(DisplayLanguages, NameTheTwentyLanguagesOfTheLanguagePanelInItsOrder) {
  // Stops on a wrong count, since the loop indexes LanguageArray by it. Slot 0 of that array is
  // passed over: entry 0 of the list is compared with slot 1, entry 19 with slot 20.
  ASSERT_EQ(displayLanguages().size(), 20u);
  for (std::size_t i = 0; i < displayLanguages().size(); ++i)
    EXPECT_EQ(displayLanguages()[i].name, engine::GameContainer::LanguageArray[i + 1]);
}

TEST(DisplayLanguages, ALocaleNamesItsLanguageOrNone) {
  struct Case {
    const char* locale;
    const char* language;  // "" for none of the twenty
  };
  // KO_kr shows that letter case is ignored. For Chinese the region picks the writing, TW and HK
  // giving chineseT, but a script subtag outranks it: zh-Hans-HK gives chineses, as does a bare
  // zh.
  const Case cases[] = {
      {"ja_JP.UTF-8", "japanese"},
      {"pt_BR", "portuguese"},
      {"pt_PT.utf8", "portuguese"},
      {"de", "german"},
      {"en_GB.UTF-8@euro", "english"},
      {"el_GR", "greek"},
      {"ms_MY", "malay"},
      {"nl_BE.UTF-8", "dutch"},
      {"KO_kr", "korean"},
      {"zh_TW.UTF-8", "chineseT"},
      {"zh_HK", "chineseT"},
      {"zh-Hant-TW", "chineseT"},
      {"zh_CN.UTF-8", "chineses"},
      {"zh_SG", "chineses"},
      {"zh", "chineses"},
      {"zh-Hans-HK", "chineses"},
      {"nb_NO.UTF-8", ""},
      {"C", ""},
      {"POSIX", ""},
      {"", ""},
      {"C.UTF-8", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(languageForLocale(c.locale).value_or(""), c.language) << c.locale;
}

TEST(DisplayLanguages, TheSystemLanguageIsTheFirstOfTheVariablesThatNamesOne) {
  struct Case {
    std::map<std::string, std::string> environment;
    const char* language;
  };
  // Together the rows fix the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. In the fifth, LANGUAGE is
  // read as a list: nb names none of the twenty, so da wins, ahead of both de and the tr_TR in
  // LC_ALL.
  const Case cases[] = {
      {{}, "english"},
      {{{"LANG", "fr_FR.UTF-8"}}, "french"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "sv_SE"}}, "swedish"},
      {{{"LC_MESSAGES", "sv_SE"}, {"LC_ALL", "tr_TR"}}, "turkish"},
      {{{"LC_ALL", "tr_TR"}, {"LANGUAGE", "nb:da:de"}}, "danish"},
      // a list or a variable that names none of the twenty gives way to the next
      {{{"LANGUAGE", "nb:fi"}, {"LANG", "ko_KR.UTF-8"}}, "korean"},
      {{{"LC_ALL", "C"}, {"LANG", "ru_RU.UTF-8"}}, "russian"},
      {{{"LANGUAGE", ""}, {"LANG", "C.UTF-8"}}, "english"},
  };
  for (const Case& c : cases) {
    // Stands in for the process environment, so the result does not depend on the machine. Null
    // means unset; a variable set to nothing comes back as an empty string, as in the last row.
    std::string language = systemLanguage([&c](const char* name) -> const char* {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(language, c.language) << ::testing::PrintToString(c.environment);
  }
}

TEST(DisplayLanguages, EachCodeNamesOneLanguage) {
  EXPECT_EQ(languageForCode("ja").value_or(""), "japanese");
  EXPECT_EQ(languageForCode("zh-Hant").value_or(""), "chineseT");
  EXPECT_EQ(languageForCode("zh-Hans").value_or(""), "chineses");
  EXPECT_FALSE(languageForCode("jp"));
  EXPECT_FALSE(languageForCode("english"));
  EXPECT_FALSE(languageForCode(""));
  // Looks each listed code up again; if two languages shared a code, one of them would fail here.
  for (const DisplayLanguage& language : displayLanguages())
    EXPECT_EQ(languageForCode(language.code).value_or(""), language.name);
}

}  // namespace
}  // namespace latchkey
