/*
 * Checks that a game's art library is accepted when it holds what the engine addresses, and is
 * otherwise refused with one message naming the missing pieces. One test uses a complete fixture
 * library, the other writes a sparse one to a temporary folder.
 */
#include "engine/core/engine_art_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/art/library.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::engine {
namespace {

// Turns the outcome into text: the error's message, or an empty string when the check passes.
std::string refusal(const Library& library) {
  try {
    checkEngineArt(library);
  } catch (const ArtError& e) {
    return e.what();
  }
  return "";
}

TEST(EngineArtCheck, AGameLibraryWithTheEngineArtPasses) {
  auto library = Library::load(std::filesystem::path(LATCHKEY_TEST_FIXTURES) / "engine_game" /
                               "art" / "library.json");
  EXPECT_EQ(refusal(*library), "");
}

TEST(EngineArtCheck, ArtWithoutWhatTheEngineUsesIsRefusedNamingAllOfIt) {
  latchkey::testing::TempFolder folder;
  // The skip button sits on frame 2, the one labelled zoom61, so the check has to look there to
  // find it.
  const std::filesystem::path file = folder.write("library.json", R"({"format": 1, "symbols": {
      "fgamesoundUI": {"layers": [{"child": "bgsoundBtn", "symbol": "Button"}]},
      "Button": {"hitArea": [0, 0, 10, 10]},
      "gameMc": {"frames": 2, "labels": {"zoom61": 2},
                 "layers": [{"child": "skip_btn", "symbol": "Button", "frames": 2}]}}})");
  auto library = Library::load(file);
  std::string message = refusal(*library);

  for (const char* missing :
       {"symbol fGamePlayUI", "fgamesoundUI.volumeslider.mc", "fgamesoundUI._closeBtn",
        "symbol InventorySlot", "gameMc on \"zoom61\": hint_btn", "gameMc on \"zoom61\": puzz61"})
    EXPECT_NE(message.find(missing), std::string::npos) << missing << " in: " << message;
  // Pieces the library does have must stay out of the message.
  EXPECT_EQ(message.find("bgsoundBtn"), std::string::npos) << message;
  EXPECT_EQ(message.find("skip_btn"), std::string::npos) << message;
}

}  // namespace
}  // namespace latchkey::engine
