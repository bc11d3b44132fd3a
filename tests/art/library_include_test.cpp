/*
 * Loads small JSON libraries from a temporary folder to check how "include" joins files into one
 * library. Symbols may refer to each other across the files whichever one includes the other, and
 * an included file brings its own translation table along. A name declared twice, an include cycle
 * and a missing file must each end in an ArtError, whose message the refusal() helper returns for
 * inspection.
 */
#include <gtest/gtest.h>

#include "platform/art/library.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey {
namespace {

using testing::TempFolder;

// Only ArtError is caught, so an exception of another type escapes and fails the calling test.
std::string refusal(const std::filesystem::path& file) {
  try {
    Library::load(file);
  } catch (const ArtError& e) {
    return e.what();
  }
  return "";
}

TEST(LibraryInclude, SymbolsOfIncludedFilesResolveInBothDirections) {
  TempFolder folder;
  // The shared file places a slot whose symbol only the including file declares.
  std::filesystem::create_directories(folder.path() / "shared");
  folder.write("shared/lib.json", R"({"format": 1, "symbols": {
      "Bar": {"layers": [{"child": "i1", "symbol": "Slot"}]}}})");
  // The include path is relative to the folder game.json sits in.
  auto file = folder.write("game.json", R"({"format": 1, "include": ["shared/lib.json"],
      "symbols": {"Slot": {"frames": 3},
                  "Timeline": {"layers": [{"child": "bar", "symbol": "Bar"}]}}})");
  auto library = Library::load(file);
  Clip::Ptr timeline = library->create("Timeline");
  ASSERT_NE(timeline, nullptr);
  // The dotted path crosses both files: "bar" is placed by game.json, "i1" by the shared file.
  ASSERT_NE(timeline->find("bar.i1"), nullptr);
  // The three frames are those of the Slot declared in game.json, which proves that the shared
  // file's reference reached back to it.
  EXPECT_EQ(timeline->find("bar.i1")->totalFrames(), 3);
}

TEST(LibraryInclude, IncludedLocalisedSymbolsUseTheirOwnTable) {
  TempFolder folder;
  folder.write("words.json", R"({"languages": ["english", "french"],
      "texts": {"play": {"english": "Play", "french": "Jouer"}}})");
  folder.write("engine.json", R"({"format": 1, "translations": "words.json",
      "symbols": {"btnPlay": {"localised": "play"}}})");
  auto file = folder.write("game.json", R"({"format": 1, "include": ["engine.json"],
      "symbols": {}})");
  auto library = Library::load(file);
  Clip::Ptr button = library->create("btnPlay");
  ASSERT_NE(button, nullptr);
  // French is second in the table's language list, so its label is on frame 2.
  EXPECT_EQ(button->frameOfLabel("french"), 2);
  // game.json names no table, so this one can only come from engine.json.
  ASSERT_NE(library->translations(), nullptr);
  EXPECT_EQ(library->translations()->text("play", "french"), "Jouer");
}

TEST(LibraryInclude, RefusesASymbolDeclaredInTwoFilesAndAnIncludeCycle) {
  TempFolder folder;
  folder.write("a.json", R"({"format": 1, "symbols": {"Door": {}}})");
  auto twice = folder.write("b.json", R"({"format": 1, "include": ["a.json"],
      "symbols": {"Door": {}}})");
  std::string message = refusal(twice);
  EXPECT_NE(message.find("b.json: symbols.Door"), std::string::npos) << message;
  // The message has to name the file of the first declaration as well as the second.
  EXPECT_NE(message.find("a.json"), std::string::npos) << message;

  // d.json does not exist yet, which is fine because nothing is read until refusal() loads the
  // cycle from d.json: d to c and back to d.
  folder.write("c.json", R"({"format": 1, "include": ["d.json"], "symbols": {}})");
  auto cycle = folder.write("d.json", R"({"format": 1, "include": ["c.json"], "symbols": {}})");
  message = refusal(cycle);
  EXPECT_NE(message.find("includes itself"), std::string::npos) << message;
}

TEST(LibraryInclude, RefusesAMissingIncludedFile) {
  TempFolder folder;
  auto file = folder.write("game.json", R"({"format": 1, "include": ["nowhere.json"],
      "symbols": {}})");
  std::string message = refusal(file);
  // List positions in a place count from 0, so this is the first include.
  EXPECT_NE(message.find("game.json: include[0]: no such file"), std::string::npos) << message;
}

}  // namespace
}  // namespace latchkey
