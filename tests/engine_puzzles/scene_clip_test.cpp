/*
 * Checks clips in a scene that react to touch: a door whose move fires once, objects that are
 * picked up into inventory slots, and clips entered when their puzzle is already solved. A test
 * enters a scene, touches a clip, and then lets the animation or the pickup run out, because a
 * touch takes effect in two stages. Input lock, sounds, frames and named game variables are
 * compared between and after those stages. The variables carry the progress, so setting one before
 * entering a scene is enough to get the finished state.
 */
#include <ostream>

#include "puzzle_game.hpp"

namespace latchkey::engine::testing {
namespace {

class SceneClip : public PuzzleGameTest {
 protected:
  // With effects switched on, an empty soundsPlayed() means that no effect was asked for, not that
  // the switch held it back.
  SceneClip() { game->effctsound = true; }
  Clip* door() { return game->find("zm6_mc"); }
};

TEST_F(SceneClip, AClickMoveFiresOnceAndItsEndActionUnlocksInput) {
  game->goToScene("zoom6");
  touch(door());

  // These checks come before the animation ends: the variable and its stored copy are raised at
  // the touch, while input stays locked until the last frame.
  EXPECT_TRUE(game->inputLocked());
  EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"slide"});
  EXPECT_EQ(game->var("door6"), 1);
  EXPECT_EQ(game->sharedobj->getInt("door6"), 1);
  EXPECT_EQ(door()->currentFrame(), *door()->frameOfLabel("a1"));
  EXPECT_TRUE(door()->playing());

  letAnimationsFinish();
  EXPECT_FALSE(game->inputLocked());
  EXPECT_EQ(door()->currentFrame(), door()->totalFrames());

  // The variable is now 1, so a second touch must neither replay "slide" nor move the clip off its
  // last frame.
  touch(door());
  letAnimationsFinish();
  EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"slide"});
  EXPECT_EQ(game->var("door6"), 1);
  EXPECT_EQ(door()->currentFrame(), door()->totalFrames());
}

TEST_F(SceneClip, AClickMoveWithoutSoundFiresSilently) {
  game->goToScene("zoom6");
  // This set-up takes the place of the one the scene made for the same door. If the earlier one
  // still answered, "slide" would appear in the list.
  game->Click_Movefun(door(), "door6", "a1", "", game->var("door6"));
  touch(door());
  EXPECT_TRUE(soundsPlayed().empty());
  EXPECT_EQ(game->var("door6"), 1);
}

TEST_F(SceneClip, AClickMoveFiresOnTheClipTouchedWhenALaterSetUpsClipHasGone) {
  game->goToScene("zoom6");
  // A second set-up on a clip made for the moment, which then leaves the display for good.
  Clip::Ptr passing = game->services().library.create(door()->symbol()->name, "passing");
  game->gameMc->addChild(passing);
  game->Click_Movefun(passing.get(), "door6", "a1", "", game->var("door6"));
  // The set-up was given a raw pointer to this clip. Once the clip is gone, a handler that used
  // the last set-up's pointer instead of the touched clip could not move the door.
  passing->removeFromParent();
  passing.reset();

  touch(door());
  EXPECT_EQ(game->var("door6"), 1);
  EXPECT_EQ(door()->currentFrame(), *door()->frameOfLabel("a1"));
}

TEST_F(SceneClip, TakingAnObjectHidesItAndRaisesItsVariableWhenTheItemLands) {
  game->goToScene("zoom6");
  Clip* key = game->find("obj1");
  touch(key);

  EXPECT_FALSE(key->visible());
  EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"itemcollect"});
  // Hiding and dropping the listener happen at the touch, so the object cannot be taken twice
  // while its item is still on the way.
  EXPECT_FALSE(key->hasListener(EventType::Touch));
  EXPECT_EQ(game->var("key1"), 0);

  letPickupLand();
  EXPECT_EQ(game->var("key1"), 1);
  EXPECT_EQ(game->sharedobj->getInt("key1"), 1);
  EXPECT_EQ(game->slot(1)->currentFrame(), 1);
}

TEST_F(SceneClip, WithEverySlotTakenTouchingAnObjectChangesNothing) {
  game->goToScene("zoom6");
  game->placed.fill(true);
  Clip* key = game->find("obj1");
  touch(key);
  // Gives a pickup that had wrongly begun the time to land; otherwise key1 would still be 0
  // whatever the touch had started.
  letPickupLand();

  EXPECT_TRUE(key->visible());
  EXPECT_TRUE(key->hasListener(EventType::Touch));
  EXPECT_TRUE(soundsPlayed().empty());
  EXPECT_EQ(game->var("key1"), 0);
  EXPECT_FALSE(game->inputLocked());
}

// The flag picks the order: true takes obj1 (key1) and then obj2 (key2), false the reverse. Each
// object must raise its own variable and leave the other's alone.
class TwoObjects : public SceneClip, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoObjects, OnTwoChannelsCanBeTakenInEitherOrder) {
  game->goToScene("zoom6");
  const char* first = GetParam() ? "obj1" : "obj2";
  const char* second = GetParam() ? "obj2" : "obj1";
  const char* firstVariable = GetParam() ? "key1" : "key2";
  const char* secondVariable = GetParam() ? "key2" : "key1";

  touch(game->find(first));
  letPickupLand();
  EXPECT_EQ(game->var(firstVariable), 1);
  EXPECT_EQ(game->var(secondVariable), 0);
  EXPECT_TRUE(game->find(second)->visible());

  touch(game->find(second));
  letPickupLand();
  EXPECT_FALSE(game->find(first)->visible());
  EXPECT_FALSE(game->find(second)->visible());
  EXPECT_EQ(game->var(firstVariable), 1);
  EXPECT_EQ(game->var(secondVariable), 1);
  EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"itemcollect", "itemcollect"}));
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoObjects, ::testing::Bool(), [](const auto& info) {
  return info.param ? "firstThenSecond" : "secondThenFirst";
});

TEST_F(SceneClip, RepeatedSetUpOfAChannelKeepsOneTouchHandler) {
  game->goToScene("zoom6");
  Clip* key = game->find("obj1");
  // Offers the same object again on the channel. If each set-up left a handler behind, one touch
  // would play "itemcollect" more than once.
  game->offerObject(1, key, 1, "key1", 1);
  game->offerObject(1, key, 1, "key1", 1);
  touch(key);
  EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"itemcollect"});
}

// One solved state: a clip, the object inside it, and the variable level that the scene is entered
// with. In the rows below, level 1 still offers the object and level 2 means it has been taken.
struct DoneClip {
  const char* what;
  const char* scene;
  const char* clip;
  const char* object;
  const char* variable;
  int level;
  bool objectOffered;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DoneClip.
void PrintTo(const DoneClip& c, std::ostream* out) {
  *out << c.what;
}

class AlreadyDone : public SceneClip, public ::testing::WithParamInterface<DoneClip> {};

TEST_P(AlreadyDone, ShowsItsLastFrameAndOffersOrHidesItsObject) {
  const DoneClip& done = GetParam();
  // Must precede goToScene, which sets the clip up from the variable. Input is locked as well, so
  // that the check below proves that entering the scene unlocks it.
  game->setVar(done.variable, done.level);
  game->enablefalse();
  game->goToScene(done.scene);

  Clip* clip = game->find(done.clip);
  EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
  EXPECT_FALSE(clip->playing());
  EXPECT_FALSE(game->inputLocked());
  Clip* object = clip->child(done.object);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->visible(), done.objectOffered);
  EXPECT_EQ(object->hasListener(EventType::Touch), done.objectOffered);
  EXPECT_TRUE(soundsPlayed().empty());

  // Taking the object moves the variable one level on: puzzle5 goes from 1 to 2, the level that
  // the emptied rows start from.
  if (done.objectOffered) {
    touch(object);
    letPickupLand();
    EXPECT_EQ(game->var(done.variable), done.level + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, AlreadyDone,
    ::testing::Values(DoneClip{"openedLock", "zoom5", "zm5_mc", "obj4", "puzzle5", 1, true},
                      DoneClip{"emptiedLock", "zoom5", "zm5_mc", "obj4", "puzzle5", 2, false},
                      DoneClip{"emptiedLockCopy", "main1", "zm5_mc", "obj4", "puzzle5", 2, false},
                      DoneClip{"openedDoor", "zoom6", "zm6_mc", "obj7", "door6", 1, true},
                      DoneClip{"emptiedDoor", "zoom6", "zm6_mc", "obj7", "door6", 2, false}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace latchkey::engine::testing
