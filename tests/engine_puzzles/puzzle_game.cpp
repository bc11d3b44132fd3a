#include "puzzle_game.hpp"

namespace latchkey::engine::testing {

GameConfig puzzleGameConfig() {
  GameConfig config;
  config.moduleName = "GP";
  config.inventorySlots = GameContainer::kSlotCount;
  config.firstRoom = "main1";
  config.roomNames = {"main1", "main2", "main4"};
  config.progressVariables = {"puzzle5", "clue5", "door6", "key1", "key2", "puzzle61", "puzzle62"};
  config.itemNames = std::vector<std::string>(8, "item");
  config.zoom61 = {"main2", "zoom25", true, "links.sibling61"};
  config.zoom62 = {"main4", "zoom39", false, "links.sibling62"};
  return config;
}

PuzzleGameTest::PuzzleGameTest() {
  EngineServices services{stage,
                          scheduler,
                          scope,
                          sound,
                          browser,
                          *library,
                          settings,
                          saves.path(),
                          [this](Clip::Ptr, PortalAds::Listener) {
                            return std::make_unique<RecordingPortalAds>(banners);
                          }};
  game = std::make_unique<PuzzleGame>(std::move(services), puzzleGameConfig());
  if (!game->portalAds) game->portalAds = std::make_unique<RecordingPortalAds>(banners);
  stage.root().addChild(game->clip());
}

PuzzleGameTest::~PuzzleGameTest() {
  game->clip()->removeFromParent();
}

void PuzzleGameTest::touch(Clip* clip) {
  ASSERT_NE(clip, nullptr);
  Point centre = clip->visibleStageBounds().centre();
  stage.pointerDown(centre);
  stage.pointerUp(centre);
}

void PuzzleGameTest::touchTimes(Clip* clip, int times) {
  for (int i = 0; i < times; ++i) touch(clip);
}

std::vector<std::string> PuzzleGameTest::soundsPlayed() const {
  std::vector<std::string> names;
  for (const RecordingSoundService::Event& e : sound.events())
    if (e.kind == RecordingSoundService::Event::Kind::Play) names.push_back(e.name);
  return names;
}

void PuzzleGameTest::startSound() {
  game->bgsoundon = true;
  game->effctsound = true;
  game->_soundmc = library->create("fgamesoundUI", "_soundmc");
  game->gameMc->addChild(game->_soundmc);
  game->soundMc = std::make_unique<SoundPanelController>();
  game->soundMc->init(game->_soundmc, *game);
}

}  // namespace latchkey::engine::testing
