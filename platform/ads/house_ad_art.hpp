// The artwork of the house ads: a standard-size banner for the top of the stage and a
// full-screen interstitial card, loaded from the library in platform/ads/art and filled
// with the advertised game's title and line.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/ads/ad_settings.hpp"
#include "platform/stage/clip.hpp"

namespace latchkey {

class Library;

class HouseAdArt {
 public:
  // The library file inside the data directory.
  static std::filesystem::path libraryIn(const std::filesystem::path& dataDir);
  // Throws ArtError when the library or one of its drawings cannot be loaded.
  explicit HouseAdArt(const std::filesystem::path& libraryFile);
  ~HouseAdArt();

  // 320 by 50, for the banner slot; its child "play" is the call to action.
  Clip::Ptr banner(const HouseAdContent& content) const;
  // 800 by 480; its child "card" is the ad itself and "btnClose" the close control.
  Clip::Ptr interstitial(const HouseAdContent& content) const;

 private:
  std::unique_ptr<const Library> library_;
};

}  // namespace latchkey
