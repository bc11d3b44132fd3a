// The two finales, `zm25_mc` and `zm39_mc`: filled part by part, they wait on frame 3 until
// their mini-puzzle is solved or skipped, then close. The closing of `zm39_mc` ends play.
#include "games/g1/g1_game.hpp"

namespace latchkey::g1 {
namespace {

constexpr int kWaitingFrame = 3;
constexpr int kClosingFrom = 4;

}  // namespace

void G1Game::waitForMiniPuzzle(const std::string& name, const std::string& completion,
                               const std::string& miniPuzzle, const std::string& finale,
                               const std::string& miniScene, const std::string& closeUp) {
  Clip* clip = find(name);
  if (!clip) return;
  clip->stop();
  if (var(finale) >= 1) clip->gotoAndStop(clip->totalFrames());
  if (var(completion) >= 1 && var(miniPuzzle) >= 1 && var(finale) == 0) {
    setVar(finale, 1);
    clip->gotoAndPlay(kClosingFrom);
  }
  if (var(completion) >= 1 && var(miniPuzzle) == 0 && currentScene() == closeUp)
    goToScene(miniScene);
}

void G1Game::waitInRoom(const std::string& name, const std::string& finale) {
  Clip* clip = find(name);
  if (!clip) return;
  clip->stop();
  if (var(finale) >= 1) clip->gotoAndStop(clip->totalFrames());
}

void G1Game::startzm25_mc() {
  Clip* clip = find("zm25_mc");
  if (!clip) return;
  clip->stop();
  if (var("puzzle24") >= 1)
    clip->gotoAndStop(kWaitingFrame);
  else
    showPlacedParts("zm25_mc");
}

void G1Game::startzm25_mc3() {
  waitForMiniPuzzle("zm25_mc", "puzzle24", "puzzle61", "puzzle47", "zoom61", "zoom25");
}

void G1Game::roomzm25_mc3() {
  waitInRoom("zm25_mc", "puzzle47");
}

void G1Game::stopzm25_mc() {
  finishClip("zm25_mc");
  pickup(24);
}

void G1Game::startzm39_mc() {
  Clip* clip = find("zm39_mc");
  if (!clip) return;
  clip->stop();
  if (var("puzzle45") >= 1)
    clip->gotoAndStop(kWaitingFrame);
  else
    showPlacedParts("zm39_mc");
}

void G1Game::startzm39_mc3() {
  waitForMiniPuzzle("zm39_mc", "puzzle45", "puzzle62", "puzzle48", "zoom62", "zoom39");
}

void G1Game::roomzm39_mc3() {
  waitInRoom("zm39_mc", "puzzle48");
}

void G1Game::stopzm39_mc() {
  if (Clip* clip = find("zm39_mc")) clip->stop();
  endOfPlay();
}

}  // namespace latchkey::g1
