/*
 * Checks the house ad art twice over: by the texts placed in its clips, and by pixels of the drawn
 * result. The drawing tests put an ad on the stage, render it to an 800 by 480 image over white,
 * and sample points inside and outside the ad.
 */
#include "platform/ads/house_ad_art.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "platform/art/library.hpp"
#include "platform/render/renderer.hpp"
#include "tests/ads/house_ads_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey {
namespace {

using ::testing::HasSubstr;

TEST(HouseAdArt, FillsInTheAdvertisedGame) {
  HouseAdContent content{
      "Room Three", "The lighthouse keeper left in a hurry.", "https://x.test", {}};
  Clip::Ptr banner = testing::houseAdArt()->banner(content);
  EXPECT_EQ(banner->child("title")->text(), "Room Three");
  EXPECT_EQ(banner->child("line")->text(), "The lighthouse keeper left in a hurry.");
  Clip::Ptr card = testing::houseAdArt()->interstitial(content);
  EXPECT_EQ(card->find("card.title")->text(), "Room Three");
}

TEST(HouseAdArt, RefusesALibraryWithoutThePartsCodeUses) {
  try {
    HouseAdArt(std::string(LATCHKEY_TEST_FIXTURES) + "/ads/missing_part/house_ads.json");
    FAIL() << "accepted";
  } catch (const ArtError& e) {
    // The quotes are part of the match, so the message has to name the missing part itself and not
    // just contain the word.
    EXPECT_THAT(e.what(), HasSubstr("\"line\""));
  }
}

// The stride is in bytes and may include padding, so the row is found in bytes before indexing by
// pixel: with a stride of 3200, row 2 starts at byte 6400. The mask drops alpha, leaving 0xRRGGBB.
std::uint32_t pixelAt(cairo_surface_t* image, int x, int y) {
  auto* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
  return reinterpret_cast<std::uint32_t*>(row)[x] & 0xffffff;
}

// Draws the stage and keeps the image, also written out for a look by eye.
class RenderedAd : public testing::HouseAdsTest {
 protected:
  cairo_surface_t* render(const char* pngName) {
    Renderer renderer;
    image_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
    cairo_t* cr = cairo_create(image_);
    // White underneath makes an untouched pixel read 0xffffff, which the banner test relies on.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    renderer.draw(root(), cr, 800, 480);
    cairo_destroy(cr);
    // Cairo has to finish pending drawing before the pixels are read directly.
    cairo_surface_flush(image_);
    cairo_surface_write_to_png(image_,
                               (testing::keptOutputDir("house_ads") / pngName).string().c_str());
    return image_;
  }
  ~RenderedAd() override {
    if (image_) cairo_surface_destroy(image_);
  }
  cairo_surface_t* image_ = nullptr;
  HouseAdContent content{
      "Room Two: The Cellar", "A locked cellar, a missing key.", "https://x.test", {}};
};

// The banner sits at the origin and measures 320 by 50: (160, 45) is inside, (160, 51) just below
// it and (321, 25) just past its right edge.
TEST_F(RenderedAd, BannerDrawsWithinTheStandardSizeOnly) {
  root().addChild(testing::houseAdArt()->banner(content));
  cairo_surface_t* image = render("latchkey_house_banner.png");
  EXPECT_NE(pixelAt(image, 160, 45), 0xffffffu);
  EXPECT_EQ(pixelAt(image, 160, 51), 0xffffffu);
  EXPECT_EQ(pixelAt(image, 321, 25), 0xffffffu);
}

TEST_F(RenderedAd, InterstitialDimsTheWholeStageAroundALightCard) {
  root().addChild(testing::houseAdArt()->interstitial(content));
  cairo_surface_t* image = render("latchkey_house_interstitial.png");
  // The low byte is blue. It would be 0xff on bare white, so below 0x80 means at least half of it
  // was dimmed.
  std::uint32_t backdrop = pixelAt(image, 20, 460);
  EXPECT_LT(backdrop & 0xff, 0x80u) << "the backdrop darkens the game";
  // An exact colour match shows that none of the dark backdrop comes through.
  EXPECT_EQ(pixelAt(image, 150, 420), 0xfbf7efu) << "the card itself is opaque";
}

}  // namespace
}  // namespace latchkey
