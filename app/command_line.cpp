#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <vector>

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

// Every flag the app takes, in the order --help lists them.
void defineOptions(CLI::App& cli, AppOptions& options) {
  CLI::Option* headless =
      cli.add_flag("--headless", options.headless, "Run without a window, on a hand-driven clock");
  cli.add_option("--script", options.script,
                 "Run this walkthrough script, then exit (with --headless)")
      ->type_name("FILE")
      ->needs(headless);
  cli.add_option("--game", options.game, "Play one game alone, from its intro")
      ->type_name("G1|G2|G3")
      ->check(CLI::IsMember({"G1", "G2", "G3"}).description(""));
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
}

}  // namespace

std::optional<int> parseCommandLine(int argc, char** argv, AppOptions& options) {
  CLI::App cli{"Latchkey: three room-escape games behind one launcher", "latchkey"};
  cli.formatter(std::make_shared<HelpRows>());
  cli.set_version_flag("--version", "latchkey " LATCHKEY_VERSION);
  defineOptions(cli, options);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version end the run cleanly; every other parse error is a usage error.
    return cli.exit(e) == 0 ? 0 : 2;
  }
  return std::nullopt;
}

}  // namespace latchkey
