// Every text a player can see follows the player's language: each text of every library
// the app ships (and of the drawings they name) is either translated through the library's
// table or marked as no language text, and every item a game's tooltip names is translated.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_container.hpp"
#include "games/g1/g1_config.hpp"
#include "games/g2/g2_config.hpp"
#include "games/g3/g3_config.hpp"
#include "platform/ads/ad_settings.hpp"
#include "platform/art/library.hpp"
#include "platform/render/svg_document.hpp"
#include "platform/render/text_layout.hpp"
#include "platform/settings/settings.hpp"

namespace latchkey {
namespace {

// The engine's art loads only within a game's library, so it is checked in each of them.
const char* const kLibraries[] = {
    "games/g1/art/library.json", "games/g2/art/library.json",       "games/g3/art/library.json",
    "launcher/art/library.json", "platform/ads/art/house_ads.json",
};

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream out;
  out << in.rdbuf();
  return out.str();
}

// The texts of an SVG drawing that carry no data-literal mark.
std::vector<std::string> unmarkedSvgTexts(const std::string& path) {
  static const std::regex textElement(R"(<text\b([^>]*)>([^<]*))");
  std::vector<std::string> found;
  std::string svg = readFile(path);
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), textElement);
       it != std::sregex_iterator(); ++it)
    if ((*it)[1].str().find("data-literal=\"true\"") == std::string::npos)
      found.push_back((*it)[2].str());
  return found;
}

// Everything wrong in one library, one line each, so that a failure lists every text at once.
std::vector<std::string> untranslatedTexts(const Library& library) {
  std::vector<std::string> problems;
  std::set<std::string> drawings;
  for (const std::string& name : library.symbolNames()) {
    for (const Layer& layer : library.symbol(name)->layers) {
      if (layer.kind == Layer::Kind::Text && layer.key.empty() && !layer.literal)
        problems.push_back("symbol " + name + ": text \"" + layer.text +
                           "\" is neither translated (\"key\") nor marked \"literal\"");
      if (layer.kind == Layer::Kind::Drawing && drawings.insert(layer.svg->path()).second)
        for (const std::string& text : unmarkedSvgTexts(layer.svg->path()))
          problems.push_back(layer.svg->path() + ": text \"" + text +
                             "\" is not marked data-literal (a word belongs in a text layer)");
    }
  }
  return problems;
}

TEST(ArtTexts, EveryTextIsTranslatedOrMarkedAsNoLanguageText) {
  for (const char* file : kLibraries) {
    auto library = Library::load(std::string(LATCHKEY_SOURCE_DIR "/") + file);
    std::string report;
    for (const std::string& problem : untranslatedTexts(*library)) report += "\n  " + problem;
    EXPECT_TRUE(report.empty()) << file << ":" << report;
  }
}

// The check itself: an unmarked text in a library and a word in a drawing are both found.
TEST(ArtTexts, TheCheckNamesAnUnmarkedTextAndAnUnmarkedDrawingText) {
  auto library = Library::load(LATCHKEY_TEST_FIXTURES "/art/chest/sign.json");
  std::vector<std::string> problems = untranslatedTexts(*library);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("symbol Sign: text \"Oak\""), std::string::npos) << problems[0];

  std::vector<std::string> svg =
      unmarkedSvgTexts(LATCHKEY_TEST_FIXTURES "/engine_game/art/item_view.svg");
  EXPECT_EQ(svg, std::vector<std::string>{"2 · 3 · 1"});
}

struct Size {
  double width;
  double height;
};

// The size a text takes when drawn in its style, in the style's units.
Size drawnSize(const std::string& text, const TextStyle& style) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  PangoLayout* layout = createTextLayout(cr, text, style);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return {double(logical.width) / PANGO_SCALE, double(logical.height) / PANGO_SCALE};
}

// A translation longer than the English spills out of the box the art gives the text, over
// the drawing beside it; localised symbols are checked with the engine's art.
TEST(ArtTexts, EveryTranslatedTextFitsItsBoxInEveryLanguage) {
  for (const char* file : kLibraries) {
    auto library = Library::load(std::string(LATCHKEY_SOURCE_DIR "/") + file);
    for (const std::string& name : library->symbolNames())
      for (const Layer& layer : library->symbol(name)->layers) {
        if (layer.kind != Layer::Kind::Text || !layer.translated) continue;
        for (const auto& [language, text] : *layer.translated) {
          Size size = drawnSize(text, layer.style);
          EXPECT_LE(size.height, layer.style.height + 0.5)
              << file << ": " << name << " " << layer.key << " / " << language << ": " << text;
          EXPECT_LE(size.width, layer.style.width + 0.5)
              << file << ": " << name << " " << layer.key << " / " << language << ": " << text;
        }
      }
  }
}

int drawnLines(const std::string& text, const TextStyle& style) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  PangoLayout* layout = createTextLayout(cr, text, style);
  int lines = pango_layout_get_line_count(layout);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return lines;
}

// The house ads' lines come from the settings, in every language; the banner and the card
// each give them a box sized for the English line, so no translation may take more lines.
TEST(ArtTexts, NoHouseAdLineTakesMoreLinesThanTheEnglishOne) {
  auto ads = Library::load(LATCHKEY_SOURCE_DIR "/platform/ads/art/house_ads.json");
  std::vector<TextStyle> boxes;
  for (const char* symbol : {"HouseBanner", "HouseCard"})
    for (const Layer& layer : ads->symbol(symbol)->layers)
      if (layer.name == "line") boxes.push_back(layer.style);
  ASSERT_EQ(boxes.size(), 2u);
  for (const char* file : {"launcher/settings.json", "games/g1/settings.json",
                           "games/g2/settings.json", "games/g3/settings.json"}) {
    AdSettings settings =
        readAdSettings(Settings::load(std::string(LATCHKEY_SOURCE_DIR "/") + file));
    EXPECT_EQ(settings.house.lineByLanguage.size(), 19u) << file << ": every other language";
    for (const TextStyle& box : boxes) {
      int english = drawnLines(settings.house.line, box);
      for (const auto& [language, line] : settings.house.lineByLanguage)
        EXPECT_LE(drawnLines(line, box), english) << file << " / " << language << ": " << line;
    }
  }
}

struct Game {
  const char* library;
  std::vector<std::string> (*itemNames)();
};

TEST(ArtTexts, EveryItemNameTheTooltipShowsIsTranslated) {
  for (Game game : {Game{"games/g1/art/library.json", g1::g1ItemNames},
                    Game{"games/g2/art/library.json", g2::g2ItemNames},
                    Game{"games/g3/art/library.json", g3::g3ItemNames}}) {
    auto library = Library::load(std::string(LATCHKEY_SOURCE_DIR "/") + game.library);
    const Translations* table = library->translations();
    ASSERT_NE(table, nullptr) << game.library;
    for (const std::string& name : game.itemNames()) {
      if (name.empty()) continue;
      std::string key = std::string(engine::GameContainer::kItemNameKeyPrefix) + name;
      ASSERT_TRUE(table->hasKey(key)) << game.library << ": no translation for item " << name;
      EXPECT_EQ(table->text(key, "english"), name) << game.library;
    }
  }
}

}  // namespace
}  // namespace latchkey
