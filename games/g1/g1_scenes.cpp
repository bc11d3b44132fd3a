// Every scene G1 binds, one row each: rooms, close-ups with the room each returns to, and
// inspect views, with what each does on entry once the engine has recorded it. A row with
// no entry steps only records itself.
#include "games/g1/g1_config.hpp"
#include "games/g1/g1_game.hpp"
#include "games/g1/g1_tables.hpp"

namespace latchkey::g1 {
namespace {

using Row = engine::SceneRow<G1Game>;
constexpr auto kRoom = engine::SceneKind::Room;
constexpr auto kCloseUp = engine::SceneKind::CloseUp;
constexpr auto kView = engine::SceneKind::InspectView;

// The one list that the scene entries, clip scenes, free-object scenes and entry steps are all
// derived from, so a scene is added or changed here alone. Columns are label, kind, the room to
// return to, and entry steps; inspect views leave the room empty. Item numbers don't follow scene
// numbers: "zoom17" offers item 16 and "zoom22" offers item 21. Entry steps are designated
// initialisers, which C++ accepts only in the order the fields are declared, so `.meter` and
// `.restsLockButton` stay ahead of `.clip`.
const std::vector<Row> kScenes{
    {"main1", kRoom},
    {"main2", kRoom},
    {"main3", kRoom},
    {"main4", kRoom},
    {"main5", kRoom},
    {"zoom1", kCloseUp, "main1", {.pickup = 1}},
    {"zoom2", kCloseUp, "main4", {.clip = "zm2_mc"}},
    {"zoom3", kCloseUp, "main2", {.clip = "zm3_mc"}},
    {"zoom4", kCloseUp, "main3", {.meter = "puzzle4", .clip = "zm4_mc"}},
    {"zoom5", kCloseUp, "main1", {.pickup = 5}},
    {"zoom6", kCloseUp, "main2", {.pickup = 6}},
    {"zoom7", kCloseUp, "main3", {.pickup = 7}},
    {"zoom8", kCloseUp, "main4", {.pickup = 8}},
    {"zoom9", kCloseUp, "main1", {.clip = "zm9_mc"}},
    {"zoom10", kCloseUp, "main2", {.restsLockButton = true, .clip = "zm10_mc"}},
    {"zoom11", kCloseUp, "main3", {.clip = "zm11_mc"}},
    {"zoom12", kCloseUp, "main4", {.clip = "zm12_mc"}},
    {"zoom13", kCloseUp, "main2", {.pickup = 13}},
    {"zoom14", kCloseUp, "main2", {.clip = "zm14_mc"}},
    // Seeing this close-up is the clue of the lock in "zoom16".
    {"zoom15", kCloseUp, "main4", {.seen = "puzzle46"}},
    {"zoom16", kCloseUp, "main1", {.restsLockButton = true, .clip = "zm16_mc"}},
    {"zoom17", kCloseUp, "main2", {.pickup = 16}},
    {"zoom18", kCloseUp, "main1", {.restsLockButton = true, .clip = "zm18_mc"}},
    {"zoom19", kCloseUp, "main1", {.pickup = 18}},
    {"zoom20", kCloseUp, "main1", {.meter = "puzzle19", .clip = "zm20_mc"}},
    {"zoom21", kCloseUp, "main1", {.clip = "zm21_mc"}},
    {"zoom22", kCloseUp, "main2", {.pickup = 21}},
    {"zoom23", kCloseUp, "main3", {.pickup = 22}},
    {"zoom24", kCloseUp, "main4", {.pickup = 23}},
    {"zoom25", kCloseUp, "main2", {.clip = "zm25_mc"}},
    {"zoom26", kCloseUp, "main4", {.pickup = 25}},
    {"zoom27", kCloseUp, "main2", {.clip = "zm27_mc"}},
    {"zoom28", kCloseUp, "main3", {.pickup = 27}},
    {"zoom29", kCloseUp, "main4", {.clip = "zm29_mc"}},
    {"zoom30", kCloseUp, "main1"},
    {"zoom31", kCloseUp, "main4", {.pickup = 30}},
    {"zoom32", kCloseUp, "main1", {.pickup = 31}},
    {"zoom33", kCloseUp, "main4", {.pickup = 32}},
    {"zoom34", kCloseUp, "main3", {.meter = "puzzle33", .clip = "zm34_mc"}},
    {"zoom35", kCloseUp, "main1", {.pickup = 34}},
    {"zoom36", kCloseUp, "main3", {.clip = "zm36_mc"}},
    {"zoom37", kCloseUp, "main1", {.pickup = 36}},
    {"zoom38", kCloseUp, "main4", {.pickup = 37}},
    {"zoom39", kCloseUp, "main4", {.clip = "zm39_mc"}},
    {"zoom40", kCloseUp, "main1"},
    {"zoom41", kCloseUp, "main1"},
    {"zoom42", kCloseUp, "main3"},
    {"zoom43", kCloseUp, "main4"},
    {"zoom44", kCloseUp, "main3"},
    {"zoom45", kCloseUp, "main1"},
    {"zoom46", kCloseUp, "main2"},
    {"zoom47", kCloseUp, "main4"},
    {"zoom48", kCloseUp, "main4"},
    // Looking at the basket is what makes the buttons of `zm4_mc` work.
    {"iner1", kView, "", {.seen = "puzzle49"}},
    {"iner2", kView, "", {.showsCollection = true}},
    {"iner3", kView, "", {.clip = "in3_mc"}},
    {"iner4", kView, "", {.clip = "in4_mc"}},
    {"iner5", kView, "", {.clip = "in5_mc"}},
    {"iner6", kView, "", {.clip = "in6_mc"}},
    {"iner7", kView, "", {.showsCollection = true}},
};

// Gathers the rule tables into one set on the first call and keeps it for the rest of the program.
// The other tables are function-local statics, built when asked for here, but kScenes is a
// namespace-scope object, so the first call has to come after this file's own statics are
// initialised. The arguments are positional and must keep this order.
const engine::SceneTableSet<G1Game>& tables() {
  static const engine::SceneTableSet<G1Game> set{
      kScenes,       g1ClipRows(),   g1Rooms(),          g1Pickups(),
      g1DialLocks(), g1ClickMoves(), g1CollectionViews()};
  return set;
}

}  // namespace

// Worked out from kScenes once; later calls return the same vector, so references to it stay valid
// while the program runs.
const std::vector<SceneEntry>& g1Scenes() {
  static const std::vector<SceneEntry> scenes = engine::sceneEntriesOf(kScenes);
  return scenes;
}

// Drawn from the rows with a `.clip` step: "zoom2" accounts for `zm2_mc` and "iner3" for `in3_mc`.
// The copies that rooms run are listed in g1Rooms and play no part here.
const std::vector<std::pair<std::string, std::string>>& g1ClipScenes() {
  static const auto scenes = engine::clipScenesOf(kScenes);
  return scenes;
}

// Drawn from the rows with a `.pickup` step, so item 16 is paired with "zoom17". Items offered by
// a scene clip, such as item 2 in `zm2_mc`, have no such step and don't come from here.
const std::vector<std::pair<int, std::string>>& g1FreeObjectScenes() {
  static const auto scenes = engine::freeObjectScenesOf(kScenes);
  return scenes;
}

// The services are moved into the base class, so code added to this constructor must reach them
// through services(), not through the emptied parameter.
G1Game::G1Game(engine::EngineServices services) : GameContainer(std::move(services), g1Config()) {}

// The tables are shared by all G1Game objects; passing `*this` is what ties the resulting scenes
// to this one game.
std::map<std::string, engine::GameContainer::ContentScene> G1Game::contentScenes() {
  return engine::contentScenes(*this, tables());
}

}  // namespace latchkey::g1
