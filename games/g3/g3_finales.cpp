// The two finales that wait for their mini-puzzle, and the chain that ends play: the key
// opens `zm40`, which returns to "main4", whose door then plays and leads to the completion
// screen.
#include <algorithm>

#include "engine/scenes/scene_clip_actions.hpp"
#include "games/g3/g3_game.hpp"
#include "games/g3/g3_tables.hpp"

namespace latchkey::g3 {
namespace {

template <class Row>
const Row* rowFor(const std::vector<Row>& rows, const std::string& clip, std::string Row::*name) {
  auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.*name == clip; });
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

const std::vector<engine::MiniPuzzleGate>& g3Finales() {
  static const std::vector<engine::MiniPuzzleGate> finales{
      {"zm10", "i13_hit", "puzzle61", "puzzle10", "zoom61", "zoom10"},
      {"zm16", "i18_hit", "puzzle62", "puzzle16", "zoom62", "zoom16"},
  };
  return finales;
}

void G3Game::setStart(const std::string& name) {
  const SetTarget* set = rowFor(g3SetTargets(), name, &SetTarget::target);
  Clip* clip = find(name);
  if (!set || !clip) return;
  clip->stop();
  if (var(set->flags.back()) >= 1) {
    // A full finale goes on to wait for its mini-puzzle; any other set shows itself open.
    bool waits = rowFor(g3Finales(), name, &engine::MiniPuzzleGate::clip) != nullptr;
    clip->gotoAndStop(waits ? kFinaleWaitFrame : clip->totalFrames());
    return;
  }
  for (std::size_t k = 0; k < set->flags.size(); ++k)
    if (Clip* part = clip->child("i" + std::to_string(k + 1)))
      part->setVisible(var(set->flags[k]) >= 1);
}

void G3Game::waitForMiniPuzzle(const std::string& name) {
  if (const engine::MiniPuzzleGate* gate = rowFor(g3Finales(), name, &engine::MiniPuzzleGate::clip))
    engine::waitForMiniPuzzle(*this, *gate);
}

void G3Game::startzm10() {
  Clip* clip = find("zm10");
  if (!clip) return;
  clip->stop();
  if (var("i13_hit") >= 1) clip->gotoAndStop(kFinaleWaitFrame);
}

void G3Game::startzm103() {
  waitForMiniPuzzle("zm10");
}

void G3Game::startzm16() {
  setStart("zm16");
}

void G3Game::startzm163() {
  waitForMiniPuzzle("zm16");
}

void G3Game::stopzm40() {
  goToScene("main4");
}

void G3Game::startdoor() {
  Clip* door = find("door");
  if (!door) return;
  door->stop();
  if (var("i39_hit") >= 1) door->gotoAndPlay(2);
}

}  // namespace latchkey::g3
