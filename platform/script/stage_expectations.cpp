// expect frame, visible, hidden, absent and text: what a player would see of one clip.
#include "platform/script/builtin_commands.hpp"
#include "platform/script/script_numbers.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/clip.hpp"

namespace latchkey {
namespace {

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

// Gives "frame 3" for a frame without a label, or frame 3 ("open") for one that has it.
std::string shownFrame(const Clip& clip) {
  std::string label = clip.labelOfCurrentFrame();
  std::string out = "frame " + std::to_string(clip.currentFrame());
  return label.empty() ? out : out + " (" + quoted(label) + ")";
}

void expectFrame(const ScriptRunner& runner, const std::string& path, const std::string& want) {
  const Clip& clip = runner.resolve(path);
  bool matches = false;
  // A word that reads as an integer is taken as a frame number, so a label made only of digits
  // cannot be asked for by name.
  if (isScriptInteger(want)) {
    matches = clip.currentFrame() == scriptInteger(want, "the frame");
  } else {
    // Checked first so that a label the clip does not have is reported as such, not as the clip
    // showing the wrong frame.
    if (!clip.frameOfLabel(want)) throw ScriptFailure(path + " has no label " + quoted(want));
    matches = clip.labelOfCurrentFrame() == want;
  }
  if (!matches) throw ScriptFailure(path + " shows " + shownFrame(clip));
}

// The nearest clip from this one up whose own visibility is off.
const Clip* hiddenBy(const Clip& clip) {
  for (const Clip* at = &clip; at; at = at->parent())
    if (!at->visible()) return at;
  return nullptr;
}

// Looks for the clip that does the hiding, so the message can tell a clip switched off itself from
// one inside a hidden parent.
void expectVisible(const ScriptRunner& runner, const std::string& path) {
  const Clip& clip = runner.resolve(path);
  const Clip* hider = hiddenBy(clip);
  if (!hider) return;
  if (hider == &clip) throw ScriptFailure(path + " is hidden");
  throw ScriptFailure(path + " is hidden by " + quoted(hider->name()));
}

// The clip has to exist: a path that leads nowhere fails in resolve, so "hidden" does not stand in
// for "absent".
void expectHidden(const ScriptRunner& runner, const std::string& path) {
  if (runner.resolve(path).visibleInTree()) throw ScriptFailure(path + " is visible");
}

// A path that leads nowhere: a clip that is gone, or an item no longer in the bar.
void expectAbsent(const ScriptRunner& runner, const std::string& path) {
  // Only ScriptFailure counts as absence; other exceptions pass through and fail the step. The
  // final throw stays outside the try, where this handler cannot swallow it.
  try {
    runner.resolve(path);
  } catch (const ScriptFailure&) {
    return;
  }
  throw ScriptFailure(path + " is there");
}

void expectText(const ScriptRunner& runner, const std::string& path, const std::string& want) {
  const Clip& clip = runner.resolve(path);
  if (!clip.isText()) throw ScriptFailure(path + " is not a text field");
  // The comparison is exact, including case and spaces.
  if (clip.text() != want) throw ScriptFailure(path + " shows " + quoted(clip.text()));
}

}  // namespace

// Registers the checks with the number of words each takes after its kind. The handlers keep a
// pointer to the runner whose table holds them, so they rely on it staying at the same address.
void addStageExpectations(ScriptRunner& runner) {
  ScriptRunner* r = &runner;
  r->addExpectation("frame", {"expect frame PATH N|LABEL", {2}, [r](const ScriptArgs& a) {
                                expectFrame(*r, a[0], a[1]);
                              }});
  r->addExpectation("visible", {"expect visible PATH", {1}, [r](const ScriptArgs& a) {
                                  expectVisible(*r, a[0]);
                                }});
  r->addExpectation(
      "hidden", {"expect hidden PATH", {1}, [r](const ScriptArgs& a) { expectHidden(*r, a[0]); }});
  r->addExpectation(
      "absent", {"expect absent PATH", {1}, [r](const ScriptArgs& a) { expectAbsent(*r, a[0]); }});
  r->addExpectation("text", {"expect text PATH \"TEXT\"", {2}, [r](const ScriptArgs& a) {
                               expectText(*r, a[0], a[1]);
                             }});
}

}  // namespace latchkey
