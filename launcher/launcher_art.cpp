/*
 * Loads the library and walks a trial instance of the root through the frames the launcher uses,
 * checking frame counts, labels and child names on the way. The first gap throws, so a library is
 * returned only after every check has passed. Order matters because parts() sees just the frame
 * now showing: the jump to a frame, which for label() is also the test, has to come before the
 * check of its parts.
 */
#include "launcher/launcher_art.hpp"

#include <initializer_list>
#include <string>

namespace latchkey::launcher {
namespace {

class PartCheck {
 public:
  explicit PartCheck(const Library& library) : library_(library) {}

  Clip::Ptr instance(const char* symbol) const {
    Clip::Ptr clip = library_.create(symbol);
    if (!clip) fail("no symbol \"" + std::string(symbol) + "\"");
    return clip;
  }

  void frames(const Clip& clip, int atLeast) const {
    if (clip.totalFrames() < atLeast)
      fail("symbol \"" + clip.symbol()->name + "\" needs " + std::to_string(atLeast) +
           " frames, has " + std::to_string(clip.totalFrames()));
  }

  // The parts on the frame the clip shows now, named by where they are wanted.
  void parts(const Clip& clip, const std::string& where,
             std::initializer_list<const char*> names) const {
    for (const char* name : names)
      if (!clip.find(name))
        fail("symbol \"" + clip.symbol()->name + "\" has no \"" + name + "\" " + where);
  }

  void label(Clip& clip, const char* name) const {
    if (!clip.gotoAndStop(name))
      fail("symbol \"" + clip.symbol()->name + "\" has no label \"" + name + "\"");
  }

 private:
  [[noreturn]] void fail(const std::string& problem) const {
    throw ArtError(library_.file().string() + ": " + problem);
  }
  const Library& library_;
};

}  // namespace

std::unique_ptr<const Library> loadLauncherArt(const std::filesystem::path& file) {
  // Declared before the clips made from it, which point into its symbols, so a failed check
  // destroys them first.
  std::unique_ptr<const Library> library = Library::load(file);
  PartCheck check(*library);

  Clip::Ptr root = check.instance("AdMobPushExample");
  check.parts(*root, "on frame 1", {"gameMc", "pauseMclip", "waitMc"});

  Clip& menu = *root->child("gameMc");
  check.frames(menu, 5);
  check.label(menu, "start");
  check.parts(menu, "on \"start\"",
              {"b1", "b2", "b3", "makerLogo", "storeBadge", "langBtn", "langPanel"});
  // LanguageMenu passes over a missing choice in silence, so the gap has to be caught here. The
  // temporary string lives until the call ends, which keeps its c_str() valid.
  for (int n = 1; n <= 20; ++n)
    check.parts(*menu.child("langPanel"), "in \"langPanel\"", {("l" + std::to_string(n)).c_str()});
  check.parts(*menu.child("langPanel"), "in \"langPanel\"", {"btnOk"});
  for (const char* game : {"s1", "s2", "s3"}) {
    check.label(menu, game);
    check.parts(menu, std::string("on \"") + game + "\"", {"m1", "home", "adMc"});
  }
  check.frames(*menu.child("home"), 2);
  // Frame 152 is the last one bindAdClip gives an action.
  check.frames(*menu.child("adMc"), 152);

  Clip& pausePanel = *root->child("pauseMclip");
  check.frames(pausePanel, 2);
  pausePanel.gotoAndStop(2);
  check.parts(pausePanel, "on frame 2", {"back_btn"});
  check.frames(*root->child("waitMc"), 50);
  return library;
}

}  // namespace latchkey::launcher
