/*
 * Makes house ads from symbols of an art library and writes the advertised game's texts into them.
 * The constructor checks both symbols for the parts used later, so the two makers can reach into a
 * new clip without testing for null. Each call makes a fresh clip that the caller owns.
 */
#include "platform/ads/house_ad_art.hpp"

#include "platform/art/library.hpp"

namespace latchkey {
namespace {

// Serves the banner and the interstitial's card alike, since both hold "title" and "line" as
// direct children.
void fill(Clip& ad, const HouseAdContent& content) {
  ad.child("title")->setText(content.title);
  Clip& line = *ad.child("line");
  if (content.lineByLanguage.empty())
    line.setText(content.line);
  else
    line.setTranslatedText(content.line,
                           std::make_shared<const TextByLanguage>(content.lineByLanguage.begin(),
                                                                  content.lineByLanguage.end()));
}

// Code relies on these instance names, so a library missing one is refused at load.
void requireParts(const Library& library, const char* symbol,
                  std::initializer_list<const char*> parts) {
  std::string file = library.file().string();
  // One throwaway instance is searched for the parts. A dotted name is a path: "card.title" is the
  // title inside the card.
  Clip::Ptr probe = library.create(symbol);
  if (!probe) throw ArtError(file + ": the house ads need a symbol \"" + symbol + "\"");
  for (const char* part : parts)
    if (!probe->find(part))
      throw ArtError(file + ": symbol \"" + symbol + "\" has no part \"" + part + "\"");
}

}  // namespace

std::filesystem::path HouseAdArt::libraryIn(const std::filesystem::path& dataDir) {
  return dataDir / "platform" / "ads" / "art" / "house_ads.json";
}

HouseAdArt::HouseAdArt(const std::filesystem::path& libraryFile)
    : library_(Library::load(libraryFile)) {
  requireParts(*library_, "HouseBanner", {"title", "line", "play"});
  requireParts(*library_, "HouseInterstitial", {"card.title", "card.line", "btnClose"});
}

// Defined here because Library is incomplete in the header, and the unique_ptr needs the whole
// type to delete it.
HouseAdArt::~HouseAdArt() = default;

Clip::Ptr HouseAdArt::banner(const HouseAdContent& content) const {
  Clip::Ptr ad = library_->create("HouseBanner", "houseBanner");
  fill(*ad, content);
  return ad;
}

Clip::Ptr HouseAdArt::interstitial(const HouseAdContent& content) const {
  Clip::Ptr ad = library_->create("HouseInterstitial", "houseInterstitial");
  // The texts sit in the card, not directly in the full-screen clip.
  fill(*ad->child("card"), content);
  return ad;
}

}  // namespace latchkey
