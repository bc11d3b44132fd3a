#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/focus/focus_input.hpp"
#include "platform/locale/display_languages.hpp"

namespace latchkey {
namespace {

// A row of --help shows the flag and the name of its value, and the description beside it;
// what a flag needs is said in its description, where it does not push the text off its row.
class HelpRows : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* option) const override {
    std::string value = option->get_type_name();
    return option->get_type_size() == 0 || value.empty() ? "" : " " + value;
  }
};

// A check that adds nothing to the name of the value in --help (a count is just "N").
CLI::Validator quiet(CLI::Validator check) {
  check.description("");
  return check;
}

// Every flag the app takes, in the order --help lists them.
void defineOptions(CLI::App& cli, AppOptions& options, const GameRegistry& games) {
  CLI::Option* headless =
      cli.add_flag("--headless", options.headless, "Run without a window, on a hand-driven clock");
  cli.add_option("--script", options.script,
                 "Run this walkthrough script, then exit (with --headless)")
      ->type_name("FILE")
      ->needs(headless);
  std::vector<std::string> ids;
  std::string idList;
  for (const RegisteredGame& game : games) {
    idList += (ids.empty() ? "" : "|") + game.id;
    ids.push_back(game.id);
  }
  cli.add_option("--game", options.game, "Play one game alone, from its intro")
      ->type_name(idList)
      ->check(CLI::IsMember(ids).description(""));
  cli.add_option("--data-dir", options.dataDir, "Keep saves in this folder")->type_name("DIR");
  cli.add_flag("--no-ads", options.noAds, "Show no advertising");
  cli.add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 toggles)");
  std::vector<std::string> codes;
  for (const DisplayLanguage& language : displayLanguages()) codes.emplace_back(language.code);
  // The codes are listed once, on a row of their own under the description.
  cli.add_option(
         "--lang", options.lang,
         "Play in this language for this run instead of the player's own:\n" + languageCodeList())
      ->type_name("CODE")
      ->check(CLI::IsMember(codes).description(""));

  CLI::Option* explore = cli.add_flag(
      "--explore", options.explore, "Play headless as a seeded random player, checking as it goes");
  explore->excludes("--script");
  cli.add_option("--seed", options.seed, "The explorer's seed")->type_name("N")->needs(explore);
  cli.add_option("--events", options.events, "How many events the explorer makes")
      ->type_name("N")
      ->check(quiet(CLI::Range(1, std::numeric_limits<int>::max())))
      ->needs(explore);
  CLI::Option* finish = cli.add_flag(
      "--finish", options.finish, "Also play the game to its end from states the explorer reaches");
  finish->needs(explore);
  cli.add_option("--finish-every", options.finishEvery, "Events between those states")
      ->type_name("N")
      ->check(quiet(CLI::Range(1, std::numeric_limits<int>::max())))
      ->needs(finish);
  cli.add_option("--shrink", options.shrink, "Replay this failing script and shrink it")
      ->type_name("FILE")
      ->needs(explore);
  cli.add_option("--shrink-seconds", options.shrinkSeconds, "How long shrinking may take")
      ->type_name("N")
      ->check(quiet(CLI::Range(1, std::numeric_limits<int>::max())))
      ->needs(explore);
  cli.add_option("--draw-every", options.drawEvery, "Events between drawn frames (0: none)")
      ->type_name("N")
      ->check(quiet(CLI::Range(0, std::numeric_limits<int>::max())))
      ->needs(explore);
}

}  // namespace

std::optional<int> parseCommandLine(int argc, char** argv, AppOptions& options,
                                    const GameRegistry& games) {
  CLI::App cli{"Latchkey: three room-escape games behind one launcher", "latchkey"};
  cli.formatter(std::make_shared<HelpRows>());
  cli.set_version_flag("--version", "latchkey " LATCHKEY_VERSION);
  defineOptions(cli, options, games);
  cli.footer(inputHelp());
  try {
    cli.parse(argc, argv);
    if (options.explore) options.headless = true;
  } catch (const CLI::ParseError& e) {
    // Help and version end the run cleanly; every other parse error is a usage error.
    return cli.exit(e) == 0 ? 0 : 2;
  }
  return std::nullopt;
}

}  // namespace latchkey
