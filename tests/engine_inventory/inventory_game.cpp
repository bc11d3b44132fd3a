/*
 * Builds a small game around the real container for the inventory tests and drives it with pointer
 * events and a scheduler that tests advance by hand. A test calls load, then startPlay, and then
 * collects, presses or drags items. The stage, scheduler, sound and saves belong to the fixture
 * and outlive a single game, so reload can replace the game while the saves carry its progress
 * over. The rest reads back the bar, the store and the recorded sounds for checking.
 */
#include "inventory_game.hpp"

#include <algorithm>

#include "platform/ads/portal_ads.hpp"

namespace latchkey::engine::testing {
namespace {

class SilentPortalAds : public PortalAds {
 public:
  void showBanner() override {}
};

const std::string kFixtures = std::string(LATCHKEY_TEST_FIXTURES) + "/engine_inventory";

// A part that was not found is skipped; one that exists is hidden as well as shown, so the call
// always sets its state.
void showIf(Clip* part, bool shown) {
  if (part) part->setVisible(shown);
}

}  // namespace

GameConfig inventoryConfig() {
  GameConfig config;
  config.moduleName = "G1";
  config.inventorySlots = GameContainer::kSlotCount;
  config.firstRoom = "main1";
  // "main" is a room name that the timeline lacks.
  config.roomNames = {"main", "main1", "main2", "main3"};
  config.hotspotAliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}};
  config.progressVariables = {"puzzle3", "puzzle12", "puzzlein1", "door1",  "door2",
                              "i1_hit",  "i2_hit",   "i4_hit",    "i5_hit", "i7_hit"};
  // The index is the item's number: 5 is "lens" for i5. Index 0 is a filler, because items count
  // from 1.
  config.itemNames = {"", "key", "coin", "rope", "gear", "lens", "map", "note", "torch"};
  config.inspectItems = {{"i6", "iner1"}, {"i8", "iner1"}};
  DropRule single;
  single.scene = "zoom3";
  single.items = {"i4"};
  single.hitFlags = {"i4_hit"};
  single.target = "zm3_mc";
  DropRule lens;
  lens.shape = DropRule::Shape::Part;
  lens.scene = "zoom12";
  lens.items = {"i5"};
  lens.hitFlags = {"i5_hit"};
  lens.target = "zm12_mc";
  lens.parts = {"i1"};
  // Both part rules carry the same group, so whichever of i5_hit and i7_hit is set last completes
  // puzzle12.
  lens.group = {"i5_hit", "i7_hit"};
  lens.completionVariable = "puzzle12";
  // Copied from lens to keep the scene, target, group and completion variable the same; only the
  // item, its flag and its part differ.
  DropRule note = lens;
  note.items = {"i7"};
  note.hitFlags = {"i7_hit"};
  note.parts = {"i2"};
  DropRule set;
  set.shape = DropRule::Shape::Set;
  set.scene = "zoom3";
  set.items = {"i1", "i2"};
  // Flags pair with parts by position, i1_hit with p1 and i2_hit with p2, not with the item that
  // was dropped.
  set.hitFlags = {"i1_hit", "i2_hit"};
  set.target = "zm3set";
  set.parts = {"p1", "p2"};
  config.dropRules = {single, lens, note, set};
  // Each entry names a variable and the items it makes obsolete: once puzzle3 is 1, item 3 leaves
  // the bar at play start.
  config.sweepRules = {{"puzzle3", {3}}, {"puzzlein1", {6}}, {"door2", {1}}};
  return config;
}

// The functions for zoom3 and zoom12 set each part's visibility from its flag. They capture this,
// so the returned map must not be used after the game is gone.
std::map<std::string, GameContainer::ContentScene> InventoryGame::contentScenes() {
  const ContentScene room{SceneKind::Room, "", nullptr};
  const ContentScene closeUp{SceneKind::CloseUp, "main1", nullptr};
  return {
      {"main1", room},
      {"main2", room},
      {"main3", room},
      {"zoom3",
       {SceneKind::CloseUp, "main1",
        [this] {
          showIf(find("zm3set.p1"), var("i1_hit") >= 1);
          showIf(find("zm3set.p2"), var("i2_hit") >= 1);
        }}},
      {"zoom12",
       {SceneKind::CloseUp, "main1",
        [this] {
          showIf(find("zm12_mc.i1"), var("i5_hit") >= 1);
          showIf(find("zm12_mc.i2"), var("i7_hit") >= 1);
        }}},
      {"zoom22", closeUp},
      {"iner1", {SceneKind::InspectView, "", nullptr}},
  };
}

InventoryTest::InventoryTest()
    : library(Library::load(kFixtures + "/library.json")),
      settings(Settings::load(kFixtures + "/settings.json")) {}

InventoryTest::~InventoryTest() {
  // Destroys the game here, while the members it was given to work with still exist.
  game.reset();
  scope.end();
}

void InventoryTest::load(GameConfig config) {
  EngineServices services{
      stage,
      scheduler,
      scope,
      sound,
      browser,
      *library,
      *settings,
      saves.path(),
      [](Clip::Ptr, PortalAds::Listener) { return std::make_unique<SilentPortalAds>(); }};
  game = std::make_unique<InventoryGame>(std::move(services), std::move(config));
  // Joined to the stage so that the tests' pointer events can reach the game's clips.
  stage.root().addChild(game->clip());
}

void InventoryTest::startPlay() {
  scene("mcGamePlayUiContainer")->addChild(game->mcGamePlayUI);
  game->effctsound = true;
  game->ScrollbarContentExampleView();
  game->backFrame.clear();
  game->lastFrame.clear();
  game->lastobj.clear();
  game->inventaryitemcount = GameContainer::kSlotCount;
  game->hideinventary();
  game->inerwindowfun();
  GameContainer* container = game.get();
  // Registered through a pointer to the base class, the one that zoomFun belongs to.
  game->gameMc->on(EventType::Touch, container, &GameContainer::zoomFun);
  // Entering the scene comes last, once the bar is set up, the history cleared and the touch
  // handler in place.
  game->goToScene(game->currentlabel);
}

// Takes the old clip off the stage before destroying its game, then loads a new one on the same
// saves. A config given to the first load is not reused.
void InventoryTest::reload() {
  scope.end();
  stage.root().removeChild(game->clip().get());
  game.reset();
  load();
}

void InventoryTest::collect(int frame, const std::string& variable) {
  game->clickFunction(frame, variable, game->var(variable));
  // Lets the work scheduled by the collection run, so the next item starts from a settled bar.
  scheduler.advanceBy(800);
}

void InventoryTest::collectAll(const std::vector<int>& frames) {
  for (int frame : frames) collect(frame);
}

void InventoryTest::touch(Clip* clip) {
  ASSERT_NE(clip, nullptr);
  Point centre = clip->visibleStageBounds().centre();
  stage.pointerDown(centre);
  stage.pointerUp(centre);
}

// Leaves the pointer down; the caller has to finish with releaseAt.
void InventoryTest::press(Clip* clip) {
  ASSERT_NE(clip, nullptr);
  stage.pointerDown(clip->visibleStageBounds().centre());
}

void InventoryTest::releaseAt(Point p) {
  stage.pointerUp(p);
}

void InventoryTest::dragOnto(Clip* slotClip, Clip* target) {
  ASSERT_NE(target, nullptr);
  press(slotClip);
  Point over = target->stageBounds().centre();
  // The move carries the pressed slot's clip to the target before the release.
  stage.pointerMove(over);
  releaseAt(over);
}

std::vector<int> InventoryTest::barFrames() const {
  std::vector<int> frames;
  // Stops at the first free slot, so items beyond a gap are left out. It tests placed rather than
  // visibility, so an item hidden during inspection still counts.
  for (int k = 1; k <= GameContainer::kSlotCount && game->placed[k]; ++k)
    frames.push_back(slot(k)->currentFrame());
  return frames;
}

std::optional<StoreList> InventoryTest::storedSlot(int k) const {
  return game->sharedobj->getList("inven" + std::to_string(k));
}

int InventoryTest::arrowSounds() const {
  return int(std::count_if(sound.events().begin(), sound.events().end(), [](const auto& e) {
    return e.kind == RecordingSoundService::Event::Kind::Play && e.name == "arrowsnd";
  }));
}

bool InventoryTest::roomPiecesVisible() const {
  bool bar = hud("bar")->visible();
  // A mismatch is recorded as a test failure, but the bar's own state is still returned.
  EXPECT_EQ(hud("mcNewGameInfo")->visible(), bar);
  EXPECT_EQ(hud("mcNewGameInfotxt")->visible(), bar);
  return bar;
}

StoreList slotList(int frame) {
  // slotList(4) gives true, true, 4, "i4". The frame is made a 64-bit integer to match the type
  // the store's lists hold.
  return {true, true, std::int64_t{frame}, "i" + std::to_string(frame)};
}

}  // namespace latchkey::engine::testing
