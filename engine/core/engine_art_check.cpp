/*
 * Creates the engine's library symbols from a table and looks up the children named for each, then
 * does the same for gameMc at its two mini-puzzle labels. Both passes append to one list, and only
 * at the end does a non-empty list become a single ArtError, so one load reports the misses
 * together.
 */
#include "engine/core/engine_art_check.hpp"

#include <string>
#include <vector>

#include "platform/art/library.hpp"

namespace latchkey::engine {
namespace {

// A child may be a dotted path such as "_mcScrollbar.track". An empty list means that only the
// symbol itself must exist.
struct Needed {
  const char* symbol;
  std::vector<const char*> children;
};

// The library clips the engine makes, with the children it uses.
const std::vector<Needed>& libraryClips() {
  static const std::vector<Needed> clips = {
      {"fGamePlayUI",
       {"timeText", "pausebut", "btnMute", "WalkThroughMc", "commentMc", "zorbbtn", "android",
        "google_btn", "facebook_btn", "twitter_btn", "_mcScrollbar.track", "_mcScrollbar.thumb",
        "txtObject", "bar", "mcNewGameInfo", "mcNewGameInfotxt"}},
      {"fgameIndicationUI", {"lang1", "btnPlay", "btnContinue"}},
      {"fgameZoom", {}},
      {"fgamesoundUI",
       {"volumeslider.mc", "bgsoundBtn", "effectsoundBtn", "_closeBtn", "musicMc", "effectMc",
        "_soundmc1"}},
      {"fgameCong", {"playagnbtn", "achivetxt1", "achivetxt2", "achivetxt3", "starMc", "android"}},
      {"InventorySlot", {}},
  };
  return clips;
}

// A library without gameMc, or a timeline without this label, adds nothing here; a missing gameMc
// is refused later by the GameContainer constructor.
void checkMiniPuzzleFrame(const Library& library, const std::string& label,
                          std::vector<std::string>& missing) {
  Clip::Ptr timeline = library.create("gameMc");
  if (!timeline || !timeline->gotoAndStop(label)) return;
  // Drops the four characters of "zoom", so "zoom61" looks for the board "puzz61". A label under
  // four characters would make substr throw.
  std::string board = "puzz" + label.substr(4);
  for (const std::string& child : {std::string("skip_btn"), std::string("reset_btn"),
                                   std::string("hint_btn"), std::string("mcSkip"), board})
    if (!timeline->find(child)) missing.push_back("gameMc on \"" + label + "\": " + child);
  Clip* skipPanel = timeline->find("mcSkip");
  // A missing mcSkip was already listed by the loop above.
  if (!skipPanel || !skipPanel->gotoAndStop(2)) return;
  for (const char* child : {"txt1", "btn1", "btn2"})
    if (!skipPanel->find(child))
      missing.push_back("gameMc on \"" + label + "\": mcSkip frame 2: " + child);
}

}  // namespace

void checkEngineArt(const Library& library) {
  std::vector<std::string> missing;
  for (const Needed& needed : libraryClips()) {
    Clip::Ptr clip = library.create(needed.symbol);
    if (!clip) {
      missing.push_back(std::string("symbol ") + needed.symbol);
      // With no clip there are no children to look up, so the symbol stands for them all.
      continue;
    }
    for (const char* child : needed.children)
      if (!clip->find(child)) missing.push_back(std::string(needed.symbol) + "." + child);
  }
  checkMiniPuzzleFrame(library, "zoom61", missing);
  checkMiniPuzzleFrame(library, "zoom62", missing);
  if (missing.empty()) return;
  std::string list;
  for (const std::string& name : missing) list += (list.empty() ? "" : ", ") + name;
  throw ArtError(library.file().string() + ": the engine needs " + list);
}

}  // namespace latchkey::engine
