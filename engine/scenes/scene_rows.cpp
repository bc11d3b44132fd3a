/*
 * Carries out what scene and clip rows ask for on entry and on a clip's last frame. bindClipRow
 * and contentScenes in the header wrap these calls in the actions that the clips and the container
 * run.
 */
#include "engine/scenes/scene_rows.hpp"

#include "engine/puzzles/click_puzzle.hpp"

namespace latchkey::engine {

bool hideRuleHolds(const GameContainer& game, const HideRule& rule) {
  return game.var(rule.variable) >= rule.level;
}

void runClipEnd(GameContainer& game, const std::string& clip, const ClipEnd& end,
                const std::vector<Pickup>& pickups) {
  if (end.endsPlay) {
    // Stopped here, so that the last clip never loops back into its start action.
    if (Clip* shown = game.find(clip)) shown->stop();
    game.endOfPlay();
    return;
  }
  // Both branches stop the clip, remove the items and unlock input; only the order of the last two
  // differs.
  if (end.removesBeforeUnlocking) {
    if (Clip* shown = game.find(clip)) shown->stop();
    for (int frame : end.removes) game.visiblefalse(frame);
    game.enabletrue();
  } else {
    finishClip(game, clip);
    for (int frame : end.removes) game.visiblefalse(frame);
  }
  // Offered after either branch, so input is already back when the objects appear.
  for (int item : end.offers) offerPickup(game, pickups, item);
}

void runSceneEntry(GameContainer& game, const std::string& label, const SceneEntrySteps& entry,
                   const std::vector<Pickup>& pickups,
                   const std::vector<CollectionView>& collectionViews) {
  if (!entry.seen.empty()) game.setVar(entry.seen, 1);
  if (entry.restsLockButton) restLockButton(game);
  if (!entry.meter.empty()) showClickPuzzleMeter(game, entry.meter);
  // Item 0 means that nothing lies free here.
  if (entry.pickup) offerPickup(game, pickups, entry.pickup);
  if (entry.showsCollection) showCollection(game, collectionViews, label);
}

}  // namespace latchkey::engine
