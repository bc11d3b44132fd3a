// The end of play and the end of the module: nothing of the bar or navigation stays wired.
#include "inventory_game.hpp"

namespace latchkey::engine::testing {
namespace {

class Teardown : public InventoryTest {
 protected:
  void SetUp() override {
    load();
    startPlay();
    // The HUD's own wiring, as play start leaves it.
    GameContainer* container = game.get();
    hud("btnMute")->on(EventType::Touch, container, &GameContainer::soundActions);
    hud("pausebut")->on(EventType::Press, container, &GameContainer::pauseGame);
    game->playTimer = scheduler.every(scope, 1000, [] {});
    game->goToScene("main1");
  }
  bool listensOnStage() {
    Clip& root = stage.root();
    return root.hasListener(EventType::Release,
                            HandlerKey::member(container(), &GameContainer::upFun)) ||
           root.hasListener(EventType::PointerLeftStage,
                            HandlerKey::member(container(), &GameContainer::upFun1));
  }
  const GameContainer* container() const { return game.get(); }
};

TEST_F(Teardown, RemovelStopsSoundsAndTheTimerAndUnbindsPlay) {
  collectAll({1, 2});
  ASSERT_TRUE(listensOnStage());
  game->removel();

  ASSERT_FALSE(sound.events().empty());
  EXPECT_EQ(sound.events().back().kind, RecordingSoundService::Event::Kind::StopAll);
  EXPECT_FALSE(scheduler.active(game->playTimer));
  EXPECT_FALSE(listensOnStage());
  EXPECT_FALSE(hud("btnMute")->hasListener(EventType::Touch));
  EXPECT_FALSE(hud("pausebut")->hasListener(EventType::Press));

  touch(scene("zoom3"));
  EXPECT_EQ(game->currentScene(), "main1");
  press(slot(1));
  EXPECT_FALSE(game->clicked);
  EXPECT_EQ(stage.dragged(), nullptr);
  EXPECT_EQ(tooltip(), "key") << "the tooltips stay";
}

TEST_F(Teardown, AnEndedModuleLeavesNoListenerOnTheStage) {
  game->hideinventary();
  ASSERT_TRUE(listensOnStage());
  scope.end();
  EXPECT_FALSE(listensOnStage());
}

}  // namespace
}  // namespace latchkey::engine::testing
