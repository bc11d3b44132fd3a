// A test fixture holding a game's gameMc made from its real library, for checks of the
// names and frames its rules count on, and the check every game makes of it: each name the
// code reaches is in the art, on its scene, with the frame label the code looks for.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/support/art_paths.hpp"
#include "tests/support/game_on_real_art.hpp"

namespace latchkey::testing {

class RealArtTest : public ::testing::Test {
 protected:
  explicit RealArtTest(std::string folder) : folder_(std::move(folder)) {}

  void SetUp() override {
    gameMc = realArtLibrary(folder_).create("gameMc", "gameMc");
    ASSERT_TRUE(gameMc);
  }

  Clip* onScene(const std::string& scene, const std::string& path) {
    if (!gameMc->gotoAndStop(scene)) return nullptr;
    return reach(*gameMc, path);
  }

  template <class ArtNames>
  void expectEveryName(const ArtNames& artNames) {
    for (const auto& name : artNames) {
      SCOPED_TRACE(name.scene + " " + name.path + " " + name.label);
      ASSERT_TRUE(gameMc->frameOfLabel(name.scene)) << "no scene";
      Clip* clip = onScene(name.scene, name.path);
      EXPECT_TRUE(clip) << "missing";
      if (clip && !name.label.empty()) {
        EXPECT_TRUE(clip->frameOfLabel(name.label));
      }
    }
  }

  Clip::Ptr gameMc;

 private:
  std::string folder_;
};

}  // namespace latchkey::testing
