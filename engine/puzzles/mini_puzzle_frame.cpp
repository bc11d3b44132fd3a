// The frame around the two mini-puzzles "zoom61" and "zoom62": skip with confirmation,
// hint, reset and the solve that leads on to the follow-up close-up.
#include "engine/core/game_container.hpp"
#include "platform/art/library.hpp"
#include "platform/settings/settings.hpp"
#include "platform/web/browser.hpp"

namespace latchkey::engine {
namespace {

// What differs between the two mini-puzzle scenes; the frame's children share their names.
struct MiniPuzzle {
  // Reads 1 or more once the puzzle is solved or skipped; showFrame then shows the board without
  // its controls.
  const char* variable;
  const char* board;
  const char* hintPicture;  // the game's own symbol for the hint card, if its art has one
  // Runs as the action of the board's frame 1, which showFrame binds while the puzzle is unsolved.
  void (GameContainer::*start)();
  void (GameContainer::*skip)(Event&);
  void (GameContainer::*reset)(Event&);
  // Confirm and cancel are wired to the skip panel's `btn1` and `btn2` when the panel opens.
  void (GameContainer::*confirm)(Event&);
  void (GameContainer::*cancel)(Event&);
};

constexpr MiniPuzzle kPuzzle61{"puzzle61",
                               "puzz61",
                               "Hint61",
                               &GameContainer::startpuzz61,
                               &GameContainer::skipfun61,
                               &GameContainer::resetfun61,
                               &GameContainer::onbtnpuzz61,
                               &GameContainer::onbtn1puzz61};
constexpr MiniPuzzle kPuzzle62{"puzzle62",
                               "puzz62",
                               "Hint62",
                               &GameContainer::startpuzz62,
                               &GameContainer::skipfun62,
                               &GameContainer::resetfun62,
                               &GameContainer::onbtnpuzz62,
                               &GameContainer::onbtn1puzz62};

void setVisible(GameContainer& game, std::string_view name, bool visible) {
  // A missing clip is passed over, which matters to markSolved: a delayed solve can run after the
  // player has left the scene.
  if (Clip* clip = game.find(name)) clip->setVisible(visible);
}

// The hint card is made anew each time `hint_btn` shows it, so its picture goes in on arrival.
void fillHintCard(GameContainer& game, const MiniPuzzle& puzzle) {
  Clip* holder = game.find("hint_btn.hintHolder");
  const Library& library = game.services().library;
  // The check for children keeps a second picture from being stacked on a card that already has
  // one. A game whose library lacks the symbol keeps the card as it is.
  if (!holder || !holder->children().empty() || !library.symbol(puzzle.hintPicture)) return;
  holder->addChild(library.create(puzzle.hintPicture, "hintPicture"));
}

// Sets up the scene on entry. The skip panel is hidden in either state, but handlers and frame
// actions are bound only while the puzzle is unsolved.
void showFrame(GameContainer& game, const MiniPuzzle& puzzle, const MiniPuzzleSettings& settings) {
  game.recordScene(settings.room);
  Clip* skipPanel = game.find("mcSkip");
  skipPanel->setVisible(false);
  skipPanel->stop();
  Clip* hint = game.find("hint_btn");
  hint->stop();
  Clip* skip = game.find("skip_btn");
  Clip* reset = game.find("reset_btn");
  Clip* board = game.find(puzzle.board);
  // Returning here leaves a solved puzzle with no skip, reset or hint to touch, and without the
  // frame action that would start the board again.
  if (game.var(puzzle.variable) >= 1) {
    skip->setVisible(false);
    reset->setVisible(false);
    hint->setVisible(false);
    if (settings.stopClipWhenSolved) board->stop();
    return;
  }
  board->setFrameAction(1, [&game, start = puzzle.start] { (game.*start)(); });
  skip->setVisible(true);
  reset->setVisible(true);
  skip->on(EventType::Touch, &game, puzzle.skip);
  reset->on(EventType::Touch, &game, puzzle.reset);
  hint->on(EventType::Touch, &game, &GameContainer::hintfun61);
  // Holding the puzzle by reference is sound because kPuzzle61 and kPuzzle62 live as long as the
  // program; a temporary MiniPuzzle passed in would dangle by the time the hint opens.
  hint->setFrameAction(2, [&game, &puzzle] { fillHintCard(game, puzzle); });
  game.applyLanguage(skip);
}

void startBoard(GameContainer& game, const MiniPuzzle& puzzle) {
  game.find(puzzle.board)->stop();
  game.enabletrue();
}

// Shows the panel on frame 2 and wires its two buttons for the puzzle that asked, since both
// scenes use the same child names. Nothing is skipped until `btn1` is pressed.
void openSkipPanel(GameContainer& game, const MiniPuzzle& puzzle) {
  Clip* panel = game.find("mcSkip");
  panel->setVisible(true);
  panel->gotoAndStop(2);
  game.applyLanguage(panel->child("txt1"));
  game.enabletrue();
  panel->child("btn1")->on(EventType::Press, &game, puzzle.confirm);
  panel->child("btn2")->on(EventType::Press, &game, puzzle.cancel);
}

// Opens the link and clears the skip controls, but does not record the skip. Both callers follow
// it with their puzzle1Solved method, which sets the variable and changes scene just as a solve
// does.
void confirmSkip(GameContainer& game, const MiniPuzzleSettings& settings) {
  // A game may run without portal ads, so the pointer is tested first.
  if (game.portalAds) game.portalAds->showBanner();
  game.services().browser.open(game.services().settings.url(settings.skipLinkSetting));
  setVisible(game, "mcSkip", false);
  setVisible(game, "skip_btn", false);
}

// Shared by solving and skipping, so later code reading the variable cannot tell the two apart.
void markSolved(GameContainer& game, const MiniPuzzle& puzzle) {
  setVisible(game, "skip_btn", false);
  setVisible(game, "reset_btn", false);
  game.setVar(puzzle.variable, 1);
}

}  // namespace

void GameContainer::zoom61Handler() {
  showFrame(*this, kPuzzle61, config().zoom61);
}

void GameContainer::zoom62Handler() {
  showFrame(*this, kPuzzle62, config().zoom62);
}

void GameContainer::startpuzz61() {
  startBoard(*this, kPuzzle61);
  strt61();
}

void GameContainer::startpuzz62() {
  startBoard(*this, kPuzzle62);
  strt62();
}

// Serves both puzzles, despite its name. Frame 1 turns to 2, and any other frame goes back to 1;
// reaching frame 2 runs the action that fills the card.
void GameContainer::hintfun61(Event&) {
  Clip* hint = find("hint_btn");
  hint->gotoAndStop(hint->currentFrame() == 1 ? 2 : 1);
}

void GameContainer::resetfun61(Event&) {
  strt61();
}

// This board needs resetBoard62 before strt62, the same call that startpuzz62 makes when the board
// first starts.
void GameContainer::resetfun62(Event&) {
  resetBoard62();
  strt62();
}

void GameContainer::skipfun61(Event&) {
  openSkipPanel(*this, kPuzzle61);
}

void GameContainer::skipfun62(Event&) {
  openSkipPanel(*this, kPuzzle62);
}

void GameContainer::onbtnpuzz61(Event&) {
  confirmSkip(*this, config().zoom61);
  puzzle1Solved61();
}

void GameContainer::onbtnpuzz62(Event&) {
  confirmSkip(*this, config().zoom62);
  puzzle1Solved62();
}

void GameContainer::onbtn1puzz61(Event&) {
  setVisible(*this, "mcSkip", false);
}

void GameContainer::onbtn1puzz62(Event&) {
  setVisible(*this, "mcSkip", false);
}

void GameContainer::puzzle1Solved61() {
  // The solve is recorded before the scene is checked, so a player who has left keeps it and only
  // the move to the follow-up is dropped.
  markSolved(*this, kPuzzle61);
  // A board solved in play reaches here after a delay; the player may have left meanwhile.
  if (currentScene() != "zoom61") return;
  enablefalse();
  goToScene(config().zoom61.followUp);
}

void GameContainer::puzzle1Solved62() {
  markSolved(*this, kPuzzle62);
  goToScene(config().zoom62.followUp);
}

}  // namespace latchkey::engine
