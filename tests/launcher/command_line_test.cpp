/*
 * Calls parseCommandLine as main would and checks the text it prints, the status it returns and
 * the options it fills in. run() builds argv and catches std::cout for the length of the call. A
 * status of 0 follows --help and --version, 2 a usage error, and no status an accepted option.
 */
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace latchkey::testing {
namespace {

// What the program prints on its output for these arguments, with the status it ends with.
struct Printed {
  std::optional<int> exit;
  std::string out;
};

Printed run(std::vector<std::string> args, AppOptions* given = nullptr) {
  std::vector<char*> argv;
  std::string program = "latchkey";
  argv.push_back(program.data());
  // argv points into run()'s own copies of the strings, which last until the call is over.
  for (std::string& a : args) argv.push_back(a.data());
  std::ostringstream out;
  std::streambuf* was = std::cout.rdbuf(out.rdbuf());
  AppOptions options;
  Printed printed{parseCommandLine(int(argv.size()), argv.data(), given ? *given : options), {}};
  // Put back before `out` goes away, or std::cout would keep a dead buffer.
  std::cout.rdbuf(was);
  printed.out = out.str();
  return printed;
}

TEST(CommandLine, EveryRowOfTheHelpShowsAFlagWithItsDescriptionBesideIt) {
  Printed help = run({"--help"});
  EXPECT_EQ(help.exit, 0);
  std::istringstream lines(help.out);
  // Two spaces, the flag and the name of its value, two or more spaces, the description.
  const std::regex row(R"(  -[-\w,]+( [A-Z0-9|]+)?  +[A-Z]\S.*)");
  int rows = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  -", 0) != 0) continue;
    ++rows;
    EXPECT_TRUE(std::regex_match(line, row)) << line;
  }
  // Without this, help with no flag rows would pass.
  EXPECT_GT(rows, 0);
  for (const char* flag : {"--script FILE ", "--game G1|G2|G3 ", "--data-dir DIR "})
    EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
}

TEST(CommandLine, VersionSaysTheProgramsName) {
  Printed version = run({"--version"});
  EXPECT_EQ(version.exit, 0);
  EXPECT_TRUE(std::regex_match(version.out, std::regex("latchkey [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << version.out;
}

TEST(CommandLine, LangTakesTheTwentyCodesThatHelpLists) {
  Printed help = run({"--help"});
  for (const char* code : {"en,", "ar,", "ja,", "zh-Hans,", "zh-Hant,", "nl"})
    EXPECT_NE(help.out.find(code), std::string::npos) << code;
  AppOptions options;
  EXPECT_EQ(run({"--lang", "zh-Hant"}, &options).exit, std::nullopt);
  EXPECT_EQ(options.lang, "zh-Hant");
  // jp has the shape of a code and japanese starts with one, ja, so neither length nor prefix is
  // enough.
  EXPECT_EQ(run({"--lang", "jp"}).exit, 2) << "a code not among the twenty is a usage error";
  EXPECT_EQ(run({"--lang", "japanese"}).exit, 2);
}

}  // namespace
}  // namespace latchkey::testing
