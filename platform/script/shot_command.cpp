/*
 * Adds the "shot" command, which writes the stage root to a PNG through the renderer, at the
 * stage's own size unless the script gives both sides.
 */
#include "platform/render/renderer.hpp"
#include "platform/script/builtin_commands.hpp"
#include "platform/script/script_numbers.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey {
namespace {

constexpr int kLargestShot = 16384;

// Reads one side in pixels; 1 and kLargestShot are themselves allowed, and what names the side in
// either failure message.
int shotSide(const std::string& word, const char* what) {
  int side = scriptInteger(word, what);
  if (side < 1 || side > kLargestShot)
    throw ScriptFailure(std::string(what) + " must be between 1 and " +
                        std::to_string(kLargestShot));
  return side;
}

}  // namespace

void addShotCommand(ScriptRunner& runner) {
  runner.addCommand("shot",
                    {"shot FILE.png [WIDTH HEIGHT]", {1, 3}, [r = &runner](const ScriptArgs& a) {
                       int width = int(Stage::kWidth), height = int(Stage::kHeight);
                       // The counts {1, 3} are checked before this runs, so a width without a
                       // height never gets here.
                       if (a.size() == 3) {
                         width = shotSide(a[1], "the width");
                         height = shotSide(a[2], "the height");
                       }
                       r->renderer().writePng(r->stage().root(), a[0], width, height);
                     }});
}

}  // namespace latchkey
