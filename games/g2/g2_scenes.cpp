// Every scene G2 binds, one row each: rooms, close-ups with the room each returns to, and
// inspect views, with what each does on entry once the engine has recorded it. A row with
// no entry steps only records itself; the inspect views "iner4" to "iner16" do nothing.
#include "games/g2/g2_art_names.hpp"
#include "games/g2/g2_config.hpp"
#include "games/g2/g2_game.hpp"
#include "games/g2/g2_tables.hpp"

namespace latchkey::g2 {
namespace {

using Row = engine::SceneRow<G2Game>;
// Short names that keep each scene on one line of the table; kCloseUp is also the kind that
// g2ClueViews() filters on.
constexpr auto kRoom = engine::SceneKind::Room;
constexpr auto kCloseUp = engine::SceneKind::CloseUp;
constexpr auto kView = engine::SceneKind::InspectView;

// Fields are given in the order label, kind, room to return to, entry steps; rooms and inspect
// views leave the room empty. Names here have to agree with the other tables: a `.clip` has its
// row in g2ClipRows(), and each `.pickup` number is one that g2Pickups() lists with an empty clip
// name. Item 3, for instance, comes from inside `zm4_mc`, so "zoom4" names the clip and no pickup.
std::vector<Row> buildScenes() {
  std::vector<Row> rows{
      {"main1", kRoom},
      {"main2", kRoom},
      {"main3", kRoom},
      {"main4", kRoom},
      {"main5", kRoom},
      {"zoom1", kCloseUp, "main1", {.pickup = 1}},
      {"zoom2", kCloseUp, "main3", {.pickup = 2}},
      {"zoom3", kCloseUp, "main1", {.seen = "puzzle32"}},
      {"zoom4", kCloseUp, "main3", {.meter = "puzzle3", .clip = "zm4_mc"}},
      {"zoom5", kCloseUp, "main4", {.seen = "puzzle33"}},
      {"zoom6", kCloseUp, "main1", {.restsLockButton = true, .clip = "zm6_mc"}},
      {"zoom7", kCloseUp, "main2", {.pickup = 5}},
      {"zoom8", kCloseUp, "main1", {.clip = "zm8_mc"}},
      {"zoom9", kCloseUp, "main2", {.restsLockButton = true, .clip = "zm9_mc"}},
      {"zoom10", kCloseUp, "main2", {.pickup = 8}},
      {"zoom11", kCloseUp, "main1", {.pickup = 9}},
      {"zoom12", kCloseUp, "main4", {.pickup = 10}},
      {"zoom13", kCloseUp, "main3", {.clip = "zm13_mc"}},
      {"zoom14", kCloseUp, "main4", {.meter = "puzzle12", .clip = "zm14_mc"}},
      {"zoom15", kCloseUp, "main4", {.pickup = 13}},
      {"zoom16", kCloseUp, "main2", {.clip = "zm16_mc"}},
      {"zoom17", kCloseUp, "main3", {.seen = "puzzle35"}},
      {"zoom18", kCloseUp, "main1", {.restsLockButton = true, .clip = "zm18_mc"}},
      {"zoom19", kCloseUp, "main1", {.pickup = 16}},
      {"zoom20", kCloseUp, "main2", {.pickup = 17}},
      {"zoom21", kCloseUp, "main3", {.pickup = 18}},
      {"zoom22", kCloseUp, "main4", {.pickup = 19}},
      {"zoom23", kCloseUp, "main4", {.pickup = 20}},
      {"zoom24", kCloseUp, "main3", {.restsLockButton = true, .clip = "zm24_mc"}},
      {"zoom25", kCloseUp, "main3", {.seen = "puzzle36"}},
      {"zoom26", kCloseUp, "main2", {.restsLockButton = true, .clip = "zm26_mc"}},
      {"zoom27", kCloseUp, "main2", {.clip = "zm27_mc"}},
      {"zoom28", kCloseUp, "main1", {.seen = "puzzle37"}},
      {"zoom29", kCloseUp, "main1", {.meter = "puzzle24", .clip = "zm29_mc"}},
      {"zoom30", kCloseUp, "main3", {.pickup = 25}},
      {"zoom31", kCloseUp, "main3", {.seen = "puzzle39"}},
      {"zoom32", kCloseUp, "main4", {.restsLockButton = true, .clip = "zm32_mc"}},
      {"zoom33", kCloseUp, "main3", {.clip = "zm33_mc"}},
      // Close-ups without content.
      {"zoom34", kCloseUp, "main4"},
      {"zoom35", kCloseUp, "main3"},
      {"zoom36", kCloseUp, "main4"},
      {"zoom37", kCloseUp, "main1"},
      {"zoom38", kCloseUp, "main1"},
      {"zoom39", kCloseUp, "main4"},
      {"zoom40", kCloseUp, "main1"},
      {"zoom41", kCloseUp, "main1"},
      {"zoom42", kCloseUp, "main3"},
      {"zoom43", kCloseUp, "main4"},
      {"zoom44", kCloseUp, "main3"},
      {"zoom45", kCloseUp, "main1"},
      {"zoom46", kCloseUp, "main2"},
      {"zoom47", kCloseUp, "main4"},
      {"zoom48", kCloseUp, "main4"},
      {"iner1", kView, "", {.clip = "in1_mc"}},
      {"iner2", kView, "", {.showsCollection = true}},
      {"iner3", kView, "", {.showsCollection = true}},
  };
  // Adds thirteen rows, "iner4" to "iner16", with neither room nor entry steps. The first three
  // inspect views are written out above because they have steps.
  for (int n = 4; n <= 16; ++n) rows.push_back({"iner" + std::to_string(n), kView});
  return rows;
}

// Built on the first call and kept until the program ends, so the getters below can be called in
// any order and all read the same rows.
const std::vector<Row>& sceneRows() {
  static const std::vector<Row> rows = buildScenes();
  return rows;
}

// The arguments are matched by position. Each is a reference to a function-local static that is
// complete before this set is, and so is destroyed after it.
const engine::SceneTableSet<G2Game>& tables() {
  static const engine::SceneTableSet<G2Game> set{sceneRows(),        g2ClipRows(),  g2Rooms(),
                                                 g2Pickups(),        g2DialLocks(), g2ClickMoves(),
                                                 g2CollectionViews()};
  return set;
}

}  // namespace

// Derived from the scene rows, as are the next three lists, so a new scene is added in
// buildScenes() alone.
const std::vector<SceneEntry>& g2Scenes() {
  static const std::vector<SceneEntry> scenes = engine::sceneEntriesOf(sceneRows());
  return scenes;
}

const std::vector<std::pair<std::string, std::string>>& g2ClipScenes() {
  static const auto scenes = engine::clipScenesOf(sceneRows());
  return scenes;
}

const std::vector<std::pair<int, std::string>>& g2FreeObjectScenes() {
  static const auto scenes = engine::freeObjectScenesOf(sceneRows());
  return scenes;
}

// Collects, in table order, the close-ups that set a variable merely by being visited: "zoom3"
// gives {"zoom3", "puzzle32"}, and six rows qualify in all. "iner2" and "iner3" are left out, as
// their variables stand in g2CollectionViews().
const std::vector<ClueView>& g2ClueViews() {
  // The lambda runs once, when the static is first initialised; later calls return the finished
  // list.
  static const std::vector<ClueView> views = [] {
    std::vector<ClueView> seen;
    for (const Row& row : sceneRows())
      if (row.kind == kCloseUp && !row.entry.seen.empty())
        seen.push_back({row.label, row.entry.seen});
    return seen;
  }();
  return views;
}

// g2Config() builds a fresh configuration for each game object, while the scene tables are shared
// between them.
G2Game::G2Game(engine::EngineServices services) : GameContainer(std::move(services), g2Config()) {}

// The clip rows hold pointers to members such as `startzm4_mc`, which need an object to run on;
// passing `*this` lets the shared tables act on this game.
std::map<std::string, engine::GameContainer::ContentScene> G2Game::contentScenes() {
  return engine::contentScenes(*this, tables());
}

}  // namespace latchkey::g2
