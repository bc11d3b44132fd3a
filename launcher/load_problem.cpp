#include "launcher/load_problem.hpp"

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

}  // namespace

Clip::Ptr makeLoadProblem(const std::string& why) {
  Clip::Ptr notice = Clip::createEmpty("loadProblem");
  Clip::Ptr title = Clip::createText("title", "This game could not be loaded", lines(26, true, 40));
  title->setPosition(kLeft, 170);
  Clip::Ptr reason = Clip::createText("reason", why, lines(15, false, 120));
  reason->setPosition(kLeft, 220);
  notice->addChild(title);
  notice->addChild(reason);
  notice->setTakesInput(false);
  notice->setChildrenTakeInput(false);
  return notice;
}

}  // namespace latchkey::launcher
