// What lies where on a game's screens: the controls (room arrows, back buttons, the HUD's
// and the panels' buttons, the room notice, and the launcher's home button and the banner
// slot, which lie over every screen), and the touch targets of the art (hotspots, objects,
// dials, puzzle pieces). No two controls may overlap, and no control may overlap a target:
// a player would see one thing and touch another.
#pragma once

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/banner_slot.hpp"
#include "tests/support/game_art_on_stage.hpp"

namespace latchkey::testing {

// Where the launcher's home button lies over a game on the stage.
inline constexpr Rect kLauncherHomeButton{756, 1, 42, 42};

inline bool overlapsWithArea(const Rect& a, const Rect& b) {
  const double w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
  const double h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
  return w > 0.5 && h > 0.5;
}

class ControlLayout {
 public:
  struct Piece {
    std::string name;
    Rect bounds;
    const Clip* clip = nullptr;  // null for the launcher's and the ads' fixed pieces
  };

  // `isNavigation` tells hotspot names; `isRoomArrow` those of them that are room arrows.
  ControlLayout(Clip& gameMc, Clip& hud, Clip& zoomOverlay,
                std::function<bool(const std::string&)> isNavigation,
                std::function<bool(const std::string&)> isRoomArrow)
      : gameMc_(gameMc),
        hud_(hud),
        zoomOverlay_(zoomOverlay),
        isNavigation_(std::move(isNavigation)),
        isRoomArrow_(std::move(isRoomArrow)) {}

  // Every overlap on the scene shown, as "<scene>: <a> overlaps <b>".
  // `play`: the HUD shows (play scenes); `room`: so does the room notice.
  void check(const std::string& scene, bool play, bool room, std::vector<std::string>& offenders) {
    std::vector<Piece> controls = {{"the banner slot", kBannerSlot},
                                   {"the launcher's home button", kLauncherHomeButton}};
    std::vector<Piece> targets;
    if (play) collectHud(room, controls);
    collect(gameMc_, controls, targets);
    for (std::size_t a = 0; a < controls.size(); ++a) {
      for (std::size_t b = a + 1; b < controls.size(); ++b)
        if (overlapsWithArea(controls[a].bounds, controls[b].bounds))
          offenders.push_back(scene + ": " + said(controls[a]) + " overlaps " + said(controls[b]));
      for (const Piece& target : targets)
        if (!(controls[a].clip && isWithin(target.clip, controls[a].clip)) &&
            overlapsWithArea(controls[a].bounds, target.bounds))
          offenders.push_back(scene + ": " + said(controls[a]) + " overlaps " + said(target));
    }
  }

 private:
  static bool isEngineControl(const std::string& name) {
    static const std::set<std::string> names = {
        "downbtn",   "closeBtn",   "ZORB",         "helpbtn",     "infrm_btn",   "hint_btn",
        "reset_btn", "skip_btn",   "btnPlay",      "btnContinue", "mcMoreGames", "Titlecontinue",
        "zorbbtn",   "google_btn", "facebook_btn", "twitter_btn", "android",     "backbtn",
        "mcLang",    "playagnbtn", "anMc"};
    return names.count(name) > 0;
  }

  std::string said(const Piece& piece) const {
    return (piece.clip ? clipPath(piece.clip, &gameMc_) : piece.name) + " " +
           describe(piece.bounds);
  }

  void collectHud(bool room, std::vector<Piece>& controls) {
    for (const Clip::Ptr& child : hud_.children()) {
      if (!child->visibleInTree()) continue;
      const bool notice = child->name() == "mcNewGameInfo";
      if (notice && !room) continue;
      if (notice || child->handCursor())
        controls.push_back({child->name(), child->visibleStageBounds(), child.get()});
    }
  }

  void collect(Clip& clip, std::vector<Piece>& controls, std::vector<Piece>& targets) {
    for (const Clip::Ptr& child : clip.children()) {
      if (child.get() == &hud_ || child.get() == &zoomOverlay_ || !child->visibleInTree()) continue;
      const Rect bounds = child->visibleStageBounds();
      const std::string& name = child->name();
      if (bounds.empty()) continue;
      if (isEngineControl(name) || isRoomArrow_(name)) {
        controls.push_back({name, bounds, child.get()});
        continue;  // a control's own parts are the control
      }
      if (isNavigation_(name) || child->handCursor() || name == "title")
        targets.push_back({name, bounds, child.get()});
      collect(*child, controls, targets);
    }
  }

  Clip& gameMc_;
  Clip& hud_;
  Clip& zoomOverlay_;
  std::function<bool(const std::string&)> isNavigation_;
  std::function<bool(const std::string&)> isRoomArrow_;
};

// A game's art on a stage, its scenes walked for overlapping controls.
class GameControlsOnStage : public GameArtOnStage {
 protected:
  using GameArtOnStage::GameArtOnStage;

  // Room arrows are the rooms' own names, G1's aliases of them among them.
  static bool isRoomArrow(const std::string& name) {
    return std::regex_match(name, std::regex("b?main[0-9]*|dmain3"));
  }

  // Every overlap on every play scene, the title, the instructions and the completion screen.
  std::vector<std::string> controlOverlaps(
      const std::function<bool(const std::string&)>& isNavigation) {
    std::vector<std::string> offenders;
    for (const std::string& scene : playScenes()) {
      show(scene);
      if (HasFatalFailure()) return offenders;
      const bool room = scene.rfind("main", 0) == 0;
      ControlLayout(*gameMc, *hud, *zoomOverlay, isNavigation, isRoomArrow)
          .check(scene, true, room, offenders);
    }
    for (const char* screen : {"start", "inst", "cong"}) {
      EXPECT_TRUE(gameMc->gotoAndStop(screen)) << screen;
      ControlLayout(*gameMc, *hud, *zoomOverlay, isNavigation, isRoomArrow)
          .check(screen, false, false, offenders);
    }
    return offenders;
  }
};

}  // namespace latchkey::testing
