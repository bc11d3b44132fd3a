// Every scene G3 binds, one row each: rooms, close-ups with the room each returns to, and
// inspect views, with what each does on entry once the engine has recorded it. A row with
// no entry steps only records itself ("main5", "zoom41".."zoom48") or, as an inspect view,
// does nothing ("iner9".."iner16").
#include "games/g3/g3_config.hpp"
#include "games/g3/g3_game.hpp"
#include "games/g3/g3_tables.hpp"

namespace latchkey::g3 {
namespace {

using Row = engine::SceneRow<G3Game>;
constexpr auto kRoom = engine::SceneKind::Room;
constexpr auto kCloseUp = engine::SceneKind::CloseUp;
constexpr auto kView = engine::SceneKind::InspectView;

// Each row gives a label, a kind, the room to return to and the entry steps. The names and numbers
// in the steps are keys into the other tables: a clip has its row in g3ClipRows, and a pickup
// number matches a g3Pickups row with an empty clip name, as 14 in "zoom11" matches the row that
// sets "puzzle11". A change on one side needs the same change on the other. The rows that rest the
// lock button are exactly the five whose clips are in g3DialLocks.
std::vector<Row> buildScenes() {
  std::vector<Row> rows{
      {"main1", kRoom},
      {"main2", kRoom},
      {"main3", kRoom},
      {"main4", kRoom},
      {"main5", kRoom},
      {"zoom1", kCloseUp, "main1", {.pickup = 1}},
      {"zoom2", kCloseUp, "main2", {.clip = "zm2"}},
      {"zoom3", kCloseUp, "main2", {.pickup = 2}},
      {"zoom4", kCloseUp, "main3", {.pickup = 3}},
      {"zoom5", kCloseUp, "main4", {.pickup = 4}},
      {"zoom6", kCloseUp, "main3", {.clip = "zm6"}},
      {"zoom7", kCloseUp, "main4", {.clip = "zm7"}},
      {"zoom8", kCloseUp, "main1", {.clip = "zm8"}},
      {"zoom9", kCloseUp, "main4", {.clip = "zm9"}},
      {"zoom10", kCloseUp, "main1", {.clip = "zm10"}},
      {"zoom11", kCloseUp, "main1", {.pickup = 14}},
      {"zoom12", kCloseUp, "main2", {.restsLockButton = true, .clip = "zm12"}},
      {"zoom13", kCloseUp, "main1", {.pickup = 15}},
      {"zoom14", kCloseUp, "main2", {.pickup = 16}},
      {"zoom15", kCloseUp, "main3", {.pickup = 17}},
      {"zoom16", kCloseUp, "main2", {.clip = "zm16"}},
      {"zoom17", kCloseUp, "main3", {.pickup = 37}},
      {"zoom18", kCloseUp, "main3", {.pickup = 38}},
      {"zoom19", kCloseUp, "main3", {.clip = "zm19"}},
      {"zoom20", kCloseUp, "main4", {.restsLockButton = true, .clip = "zm20"}},
      // Seeing these close-ups is what their puzzles' clues wait for.
      {"zoom21", kCloseUp, "main1", {.seen = "puzzle21"}},
      {"zoom22", kCloseUp, "main3", {.restsLockButton = true, .clip = "zm22"}},
      {"zoom23", kCloseUp, "main2", {.meter = "puzzle23", .clip = "zm23"}},
      {"zoom24", kCloseUp, "main1", {.seen = "puzzle24"}},
      {"zoom25", kCloseUp, "main1", {.meter = "puzzle25", .clip = "zm25"}},
      {"zoom26", kCloseUp, "main4", {.meter = "puzzle26", .clip = "zm26"}},
      {"zoom27", kCloseUp, "main1", {.clip = "zm27"}},
      {"zoom28", kCloseUp, "main2", {.meter = "puzzle28", .clip = "zm28"}},
      {"zoom29", kCloseUp, "main2", {.seen = "puzzle29"}},
      {"zoom30", kCloseUp, "main3", {.meter = "puzzle30", .clip = "zm30"}},
      {"zoom31", kCloseUp, "main3", {.clip = "zm31"}},
      {"zoom32", kCloseUp, "main2", {.restsLockButton = true, .clip = "zm32"}},
      {"zoom33", kCloseUp, "main4", {.clip = "zm33"}},
      {"zoom34", kCloseUp, "main1", {.pickup = 31}},
      {"zoom35", kCloseUp, "main2", {.pickup = 36}},
      {"zoom36", kCloseUp, "main4", {.meter = "puzzle36", .clip = "zm36"}},
      {"zoom37", kCloseUp, "main3", {.seen = "puzzle37"}},
      {"zoom38", kCloseUp, "main1", {.restsLockButton = true, .clip = "zm38"}},
      {"zoom39", kCloseUp, "main4", {.clip = "zm39"}},
      {"zoom40", kCloseUp, "main4", {.clip = "zm40"}},
      {"zoom41", kCloseUp, "main3"},
      {"zoom42", kCloseUp, "main3"},
      {"zoom43", kCloseUp, "main4"},
      {"zoom44", kCloseUp, "main3"},
      {"zoom45", kCloseUp, "main1"},
      {"zoom46", kCloseUp, "main2"},
      {"zoom47", kCloseUp, "main4"},
      {"zoom48", kCloseUp, "main4"},
      {"iner1", kView, "", {.clip = "in1"}},
      {"iner2", kView, "", {.clip = "in2"}},
      {"iner3", kView, "", {.clip = "in3"}},
      // Looking at the colour plate is the clue of the `zm20` lock.
      {"iner4", kView, "", {.seen = "puzzle48"}},
      {"iner5", kView, "", {.clip = "in5"}},
      {.label = "iner6", .kind = kView, .own = &G3Game::iner6Handler},
      {"iner7", kView, "", {.clip = "in7"}},
      // Looking at this clue paper is the clue of the `zm36` buttons.
      {"iner8", kView, "", {.seen = "puzzle52"}},
  };
  // Adds the eight plain views "iner9" to "iner16". The numbering continues from the rows above,
  // so a new written-out view must not reuse one of these labels.
  for (int n = 9; n <= 16; ++n) rows.push_back({"iner" + std::to_string(n), kView});
  return rows;
}

// The one copy of the scene rows. The table set and the three derived lists below all read it, so
// a row added in buildScenes reaches each of them without further edits.
const std::vector<Row>& sceneRows() {
  static const std::vector<Row> rows = buildScenes();
  return rows;
}

// Gathers the game's tables for the engine. The initialisers are positional and must keep this
// order. Going through functions with local statics means each table is built when first asked
// for, so nothing depends on the order in which source files are initialised.
const engine::SceneTableSet<G3Game, Room>& tables() {
  // G3 has no collection views, so an empty list fills that place. It is static and declared
  // before the set, which makes it outlive the set.
  static const std::vector<engine::CollectionView> noCollections;
  static const engine::SceneTableSet<G3Game, Room> set{sceneRows(),  g3ClipRows(),  g3Rooms(),
                                                       g3Pickups(),  g3DialLocks(), g3ClickMoves(),
                                                       noCollections};
  return set;
}

}  // namespace

// Derived from the rows once, on the first call, and then shared by later callers.
const std::vector<engine::SceneEntry>& g3Scenes() {
  static const std::vector<engine::SceneEntry> scenes = engine::sceneEntriesOf(sceneRows());
  return scenes;
}

// Pairs of strings worked out from the same rows, so they can't drift from the clips named there.
const std::vector<std::pair<std::string, std::string>>& g3ClipScenes() {
  static const auto scenes = engine::clipScenesOf(sceneRows());
  return scenes;
}

// The number in each pair is an int and the other half a string. Like the lists above, this is
// computed once from the scene rows and never edited by hand.
const std::vector<std::pair<int, std::string>>& g3FreeObjectScenes() {
  static const auto scenes = engine::freeObjectScenesOf(sceneRows());
  return scenes;
}

// The parameter is given up to the base class here. Code added to the body should use
// this->services(), because the plain name would mean the moved-from parameter.
G3Game::G3Game(engine::EngineServices services) : GameContainer(std::move(services), g3Config()) {}

// Joins the shared, constant tables to this particular game object. The tables are the same for
// every G3Game, so progress belongs in the game's variables and not in them.
std::map<std::string, engine::GameContainer::ContentScene> G3Game::contentScenes() {
  return engine::contentScenes(*this, tables());
}

}  // namespace latchkey::g3
