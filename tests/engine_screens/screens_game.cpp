/*
 * Sets up the small game for the screen tests and acts on it as a player would. load() completes
 * the caller's settings, hands the game services that live in the fixture, and puts its clip on
 * the stage. reload() ends that game and builds another over the same saves folder. Touches go
 * through the stage by position, while sound, browser and ads are recorded for the tests to read.
 */
#include "screens_game.hpp"

#include <algorithm>

#include "platform/ads/portal_ads.hpp"

namespace latchkey::engine::testing {
namespace {

const std::string kFixtures = std::string(LATCHKEY_TEST_FIXTURES) + "/engine_screens";

class RecordingPortalAds : public PortalAds {
 public:
  // The log belongs to the fixture, so its counts outlive this object and add up across reload().
  explicit RecordingPortalAds(PortalAdsLog& log) : log_(log) {}
  void showBanner() override { ++log_.banners; }

 private:
  PortalAdsLog& log_;
};

}  // namespace

std::map<std::string, GameContainer::ContentScene> ScreensGame::contentScenes() {
  ++scenesAsked;
  return {{"main1", {SceneKind::Room, "", nullptr}},
          {"zoom3", {SceneKind::CloseUp, "main1", nullptr}}};
}

GameConfig thirdGameConfig() {
  GameConfig third;
  third.logoOpensOwnPlayPage = false;
  third.hudLogoOpensSiblingApp = false;
  third.helpOpensWalkthrough = true;
  third.promotionLinksClosePanel = false;
  return third;
}

ScreensTest::ScreensTest()
    : library(Library::load(kFixtures + "/library.json")),
      settings(Settings::load(kFixtures + "/settings.json")) {}

// The game is destroyed while its scope is still open; reload() ends the scope first.
ScreensTest::~ScreensTest() {
  game.reset();
  scope.end();
}

// Zero slots or an empty first room means "not given" and is filled in; other values pass
// unchanged, so -1 reaches the container. The module name, progress variables and rooms are
// replaced whatever the caller sent. The completed settings stay in config for reload() to use
// again.
void ScreensTest::load(GameConfig gameConfig) {
  config = gameConfig;
  config.moduleName = "G1";
  config.progressVariables = {"puzzle1", "door1"};
  if (config.inventorySlots == 0) config.inventorySlots = GameContainer::kSlotCount;
  if (config.firstRoom.empty()) config.firstRoom = "main1";
  config.roomNames = {"main1"};
  EngineServices services{stage,
                          scheduler,
                          scope,
                          sound,
                          browser,
                          *library,
                          *settings,
                          saves.path(),
                          [this](Clip::Ptr root, PortalAds::Listener) {
                            ads.roots.push_back(root.get());
                            return std::make_unique<RecordingPortalAds>(ads);
                          },
                          playerLanguage};
  game = std::make_unique<ScreensGame>(std::move(services), config);
  stage.root().addChild(game->clip());
}

void ScreensTest::reload() {
  scope.end();
  stage.root().removeChild(game->clip().get());
  game.reset();
  load(config);
}

void ScreensTest::playNewGame() {
  game->goToScene("start");
  tap("btnPlay");
  tap("backbtn");
}

// A failed ASSERT leaves only this function, so the calling test runs on without the touch.
void ScreensTest::touch(Clip* clip) {
  ASSERT_NE(clip, nullptr);
  ASSERT_TRUE(clip->visibleInTree()) << clip->name();
  Point centre = clip->visibleStageBounds().centre();
  stage.pointerDown(centre);
  stage.pointerUp(centre);
}

// Searches the whole recording, so a later stop of the sound does not turn the answer back to
// false.
bool ScreensTest::backgroundLoopStarted() const {
  return std::any_of(sound.events().begin(), sound.events().end(), [](const auto& e) {
    return e.kind == RecordingSoundService::Event::Kind::Play && e.name == "soundBg";
  });
}

}  // namespace latchkey::engine::testing
