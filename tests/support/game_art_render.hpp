// Renders of a game's art to PNG files in <game>_art_scenes/ of the build folder's test output,
// kept there to be looked at. Each file written is checked to hold a picture.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/render/renderer.hpp"
#include "platform/stage/clip.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::testing {

class GameArtRenders {
 public:
  explicit GameArtRenders(const std::string& folder)
      : out_(keptOutputDir(folder + "_art_scenes")) {}

  // Writes <name>.png. The like-page popup covers a scene until play set-up hides it, so it
  // is left out.
  void write(Clip& clip, const std::string& name, int width = 800, int height = 480) {
    if (Clip* popup = clip.find("Fbmc")) popup->setVisible(false);
    const auto file = out_ / (name + ".png");
    renderer_.writePng(clip, file.string(), width, height);
    EXPECT_GT(std::filesystem::file_size(file), 1000u) << name;
  }

 private:
  std::filesystem::path out_;
  Renderer renderer_;
};

}  // namespace latchkey::testing
