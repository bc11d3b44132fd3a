/*
 * Builds the load notice from text clips made in code, so showing it needs no art library. The
 * translation table is read by a separate step that answers null on failure, and the builder takes
 * that null as it is.
 */
#include "launcher/load_problem.hpp"

#include "platform/art/translations.hpp"

namespace latchkey::launcher {
namespace {

constexpr std::uint32_t kCream = 0xfffff3cf;
constexpr double kLeft = 100;
constexpr double kWidth = 600;

TextStyle lines(double size, bool bold, double height) {
  TextStyle style;
  style.size = size;
  style.bold = bold;
  style.colour = kCream;
  style.align = TextAlign::Centre;
  style.width = kWidth;
  style.height = height;
  return style;
}

constexpr const char* kTitle = "This game could not be loaded";
constexpr const char* kTitleKey = "loadProblem";

}  // namespace

Clip::Ptr makeLoadProblem(const std::string& why, const Translations* texts) {
  Clip::Ptr notice = Clip::createEmpty("loadProblem");
  Clip::Ptr title = Clip::createText("title", kTitle, lines(26, true, 40));
  // A table without this key is treated like no table: the title keeps the English text it was
  // created with.
  if (texts && texts->hasKey(kTitleKey)) {
    auto byLanguage = std::make_shared<TextByLanguage>();
    for (const std::string& language : texts->languages())
      byLanguage->emplace(language, texts->text(kTitleKey, language));
    title->setTranslatedText(kTitle, std::move(byLanguage));
  }
  title->setPosition(kLeft, 170);
  Clip::Ptr reason = Clip::createText("reason", why, lines(15, false, 120));
  // The title's box ends at 170 + 40 = 210, which leaves a gap of 10 above the reason.
  reason->setPosition(kLeft, 220);
  notice->addChild(title);
  notice->addChild(reason);
  // Neither the notice nor its texts take touches, so it cannot catch a press meant for the home
  // button.
  notice->setTakesInput(false);
  notice->setChildrenTakeInput(false);
  return notice;
}

std::unique_ptr<const Translations> launcherTexts(const std::filesystem::path& dataDir) {
  try {
    return std::make_unique<const Translations>(
        Translations::load(dataDir / "launcher" / "art" / "translations.json"));
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace latchkey::launcher
