// G3's art: the library loads with the engine's art and passes the engine's own check, the
// timeline carries every scene label G3 binds in order, every instance path of the scene map
// in docs/g3-art.md exists on its frame, the clips have the frames and children G3's rules
// address, opening the hint card in each mini-puzzle shows G3's picture in it, and every
// scene is rendered to a PNG (test-output/g3_art_scenes/ in the build folder) to be looked at.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/g3/g3_real_art.hpp"
#include "tests/support/game_art_checks.hpp"
#include "tests/support/game_art_hint_card.hpp"
#include "tests/support/game_art_render.hpp"
#include "tests/support/game_art_test.hpp"

namespace latchkey::testing {
namespace {

// Gives each test the art of "g3" on a timeline. `at(scene, path)` looks a clip up on the frame of
// a scene label and returns null when it is not there, which the tests use both to demand a clip
// and to rule one out.
class G3Art : public GameArtTest {
 protected:
  G3Art() : GameArtTest("g3") {}
};

// A plain test without the fixture, so that the loading is examined by itself and not through a
// fixture that already relies on the art.
TEST(G3ArtLoading, LoadsWithTheEngineArtAndPassesTheEngineCheck) {
  expectLoadsWithTheEngineArt("g3");
}

TEST_F(G3Art, TimelineCarriesEveryG3SceneInOrder) {
  expectTimelineCarriesEverySceneInOrder();
}

TEST_F(G3Art, EveryPathOfTheSceneMapExistsOnItsFrame) {
  expectEveryPathOfTheSceneMapOnItsFrame();
}

// Every name G3's rules reach in its scenes, beyond the engine's pieces: the room copies,
// objects, hotspots and arrows of the rooms; each close-up's content.
TEST_F(G3Art, ScenesHoldEveryNameTheRulesUse) {
  // This list is written out by hand and does not come from the scene map, so a name forgotten in
  // the document is still demanded here. A dotted path such as in6.i1 means the child i1 inside
  // the clip in6.
  const SceneTable names = {
      {"main1", {"zoom27", "zoom21", "zoom24", "zm10",   "zoom10", "zm25",  "zoom25", "zm38",
                 "zoom38", "zm27",   "zm8",    "zoom8",  "obj1",   "zoom1", "obj31",  "zoom34",
                 "obj15",  "zoom13", "obj14",  "zoom11", "zoom45", "main2", "main4"}},
      {"main2", {"zoom29", "zm16", "zoom16", "zm28",   "zoom28", "zm23",  "zoom23", "zm12",
                 "zoom12", "zm2",  "zoom2",  "obj2",   "zoom3",  "obj36", "zoom35", "obj16",
                 "zoom14", "zm32", "zoom32", "zoom46", "main3",  "main1"}},
      {"main3", {"zoom37", "zm30",  "zoom30", "zm22",   "zoom22", "zm31",   "zoom31", "zm19",
                 "zoom19", "zm6",   "zoom6",  "obj3",   "zoom4",  "obj37",  "zoom17", "obj17",
                 "zoom15", "obj38", "zoom18", "zoom41", "zoom42", "zoom44", "main4",  "main2"}},
      {"main4", {"zm36", "zoom36", "zm26",   "zoom26", "zm39",   "zoom39", "zm20", "zoom20",
                 "zm7",  "zoom7",  "zm33",   "zoom33", "zm9",    "zoom9",  "obj4", "zoom5",
                 "door", "zoom40", "zoom43", "zoom47", "zoom48", "main1",  "main3"}},
      {"zoom1", {"obj1"}},
      {"zoom3", {"obj2"}},
      {"zoom4", {"obj3"}},
      {"zoom5", {"obj4"}},
      {"zoom11", {"obj14"}},
      {"zoom13", {"obj15"}},
      {"zoom14", {"obj16"}},
      {"zoom15", {"obj17"}},
      {"zoom17", {"obj37"}},
      {"zoom18", {"obj38"}},
      {"zoom34", {"obj31"}},
      {"zoom35", {"obj36"}},
      {"zoom2", {"zm2"}},
      {"zoom6", {"zm6"}},
      {"zoom7", {"zm7"}},
      {"zoom8", {"zm8"}},
      {"zoom9", {"zm9"}},
      {"zoom10", {"zm10"}},
      {"zoom16", {"zm16"}},
      {"zoom19", {"zm19"}},
      {"zoom27", {"zm27"}},
      {"zoom31", {"zm31"}},
      {"zoom33", {"zm33"}},
      {"zoom39", {"zm39"}},
      {"zoom40", {"zm40"}},
      {"iner1", {"in1"}},
      {"iner2", {"in2"}},
      {"iner3", {"in3"}},
      {"iner5", {"in5"}},
      {"iner6", {"in6.i1", "in6.i2"}},
      {"iner7", {"in7"}},
      {"zoom12", {"zm12", "lock1"}},
      {"zoom20", {"zm20", "lock1"}},
      {"zoom22", {"zm22", "lock1"}},
      {"zoom32", {"zm32", "lock1"}},
      {"zoom38", {"zm38", "lock1"}},
      {"zoom23", {"zm23", "loadMc1"}},
      {"zoom25", {"zm25", "loadMc1"}},
      {"zoom26", {"zm26", "loadMc1"}},
      {"zoom28", {"zm28", "loadMc1"}},
      {"zoom30", {"zm30", "loadMc1"}},
      {"zoom36", {"zm36", "loadMc1"}}};
  // Uses EXPECT and not ASSERT, so one run names each missing path instead of stopping at the
  // first.
  for (const auto& [scene, paths] : names)
    for (const auto& path : paths) EXPECT_NE(at(scene, path), nullptr) << scene << ": " << path;
}

TEST_F(G3Art, RoomCopiesAreTheirCloseUpsClips) {
  // A room shows a close-up's clip in small, and both have to follow the same frames. Comparing
  // the symbols proves that they share one drawing and one timeline, which equal names would not.
  for (const auto& [room, clip] :
       std::vector<std::pair<std::string, std::string>>{{"main1", "zm10"},
                                                        {"main1", "zm25"},
                                                        {"main2", "zm12"},
                                                        {"main2", "zm16"},
                                                        {"main3", "zm30"},
                                                        {"main3", "zm19"},
                                                        {"main4", "zm39"},
                                                        {"main4", "zm20"}}) {
    Clip* copy = at(room, clip);
    ASSERT_NE(copy, nullptr) << room << " " << clip;
    // Read before the close-up is looked up, so nothing rests on the room copy still being there
    // once another scene has been asked for.
    const Symbol* symbol = copy->symbol();
    // Dropping the first two letters leaves the number: "zm10" gives "10", and so the close-up
    // "zoom10".
    EXPECT_EQ(at("zoom" + clip.substr(2), clip)->symbol(), symbol) << clip;
  }
}

TEST_F(G3Art, FinishedClipsShowTheirObjectsOnlyOnTheLastFrame) {
  const auto table = gameArtDocTable("g3", "Objects of finished clips");
  // With an empty table the loops below would run over nothing and the test would say little about
  // the clips.
  ASSERT_FALSE(table.empty());
  // Gathers the objects that come out of clips. The 26 items asked for at the end leave out the
  // twelve that lie free in their close-ups, such as 1 to 4 and 14 to 17, and item 21, which no
  // pickup gives.
  std::set<std::string> objects;
  for (const auto& [scene, paths] : table)
    for (const auto& path : paths) {
      // Splits at the last dot: a path written zm12.obj11 gives the clip zm12 and the object
      // obj11.
      const auto dot = path.rfind('.');
      Clip* clip = at(scene, path.substr(0, dot));
      ASSERT_NE(clip, nullptr) << scene << ": " << path;
      // Several paths can name the same clip, and an earlier one may have left it on another
      // frame, so each check starts from frame 1.
      clip->gotoAndStop(1);
      expectObjectOnlyOnTheLastFrame(clip, path.substr(dot + 1), scene + ": " + path);
      // An object seen only in a room copy does not count as given; it has to appear in a close-up
      // or an inspect view.
      if (scene.rfind("zoom", 0) == 0 || scene.rfind("iner", 0) == 0)
        objects.insert(path.substr(dot + 1));
    }
  // Items 5 to 13, 18 to 20, 22 to 30, 32 to 35 and 39 come out of clips.
  for (int k : {5,  6,  7,  8,  9,  10, 11, 12, 13, 18, 19, 20, 22,
                23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 35, 39})
    EXPECT_TRUE(objects.count("obj" + std::to_string(k))) << "no clip gives item " << k;
}

TEST_F(G3Art, DialLocksHaveDialsForTheirAnswersAndALockButton) {
  // `largestAnswer` is the highest number a lock's answer uses. It sets the size asked of all its
  // dials, even those whose own answer is lower.
  struct Row {
    std::string scene, clip;
    int dials, largestAnswer;
  };
  // The round brackets matter in the vector below: they mean a count and a value, so zm12 asks for
  // five dials of 7 frames and zm38 for two of 10. Braces would make a list of just the two
  // numbers.
  for (const Row& r :
       {Row{"zoom12", "zm12", 5, 6}, Row{"zoom20", "zm20", 5, 6}, Row{"zoom22", "zm22", 5, 9},
        Row{"zoom32", "zm32", 5, 8}, Row{"zoom38", "zm38", 2, 9}}) {
    // A dial never rests on its last frame, so an answer v needs v + 1 frames.
    expectDialLock(*gameMc, at(r.scene, r.clip), std::vector<int>(r.dials, r.largestAnswer + 1),
                   r.clip);
  }
}

TEST_F(G3Art, ClickMovesOpenFromA1AtATouch) {
  // The first three open in close-ups and the last three in inspect views. Each takes a touch on
  // the clip itself, so none needs a count of buttons as the locks and click puzzles do.
  for (const auto& [scene, clip] :
       std::vector<std::pair<std::string, std::string>>{{"zoom2", "zm2"},
                                                        {"zoom9", "zm9"},
                                                        {"zoom33", "zm33"},
                                                        {"iner1", "in1"},
                                                        {"iner5", "in5"},
                                                        {"iner7", "in7"}})
    expectOpensFromA1AtATouch(at(scene, clip), clip);
}

TEST_F(G3Art, ClickPuzzlesHaveTheirButtonsAndAMeterForEveryPress) {
  // The two numbers are independent: `buttons` counts the clips to press, `presses` the right
  // presses that solve the puzzle. In zm23 five buttons take 23 presses, while zm28 has 16 buttons
  // for 15.
  struct Row {
    std::string scene, clip;
    int buttons, presses;
  };
  for (const Row& r :
       {Row{"zoom23", "zm23", 5, 23}, Row{"zoom25", "zm25", 2, 11}, Row{"zoom26", "zm26", 2, 12},
        Row{"zoom28", "zm28", 16, 15}, Row{"zoom30", "zm30", 9, 9}, Row{"zoom36", "zm36", 4, 22}}) {
    // The last number is the length asked of the meter, two frames for each press: 23 presses in
    // zm23 make 46 frames.
    expectClickPuzzle(*gameMc, {r.scene, r.clip, r.buttons, 3, 2 * r.presses});
    // The meter grows by 2 a right press and shows a solved puzzle on its last frame.
    if (Clip* meter = gameMc->find("loadMc1")) {
      // The length has to match exactly. After the 11 presses of zm25 the meter stands at 22; a
      // longer one would stop short of its last frame, a shorter one would be full too early. A
      // meter that is missing altogether is caught by ScenesHoldEveryNameTheRulesUse.
      EXPECT_EQ(meter->totalFrames(), 2 * r.presses) << r.scene;
    }
  }
}

TEST_F(G3Art, SetTargetsHaveOnePartPerItemOfTheirSet) {
  for (const auto& [scene, clip, parts] :
       std::vector<std::tuple<std::string, std::string, int>>{{"zoom6", "zm6", 5},
                                                              {"zoom16", "zm16", 4},
                                                              {"zoom19", "zm19", 5},
                                                              {"zoom31", "zm31", 4},
                                                              {"zoom39", "zm39", 5}}) {
    Clip* c = at(scene, clip);
    expectOnePartPerItem(c, parts, clip);
    // Without the clip there is nothing more to ask of this row, but the remaining rows are still
    // checked.
    if (!c) continue;
    // The pointer is kept to compare instances, not names. A part that was made anew on frame 2
    // would lose what was set on the old one, such as being visible.
    Clip* first = c->find("i1");
    c->gotoAndStop(2);
    EXPECT_EQ(c->find("i1"), first) << clip << ": the placed parts stay as it opens";
  }
  // The two targets that lead into a mini-puzzle wait on frame 2 and close from frame 4.
  for (const std::string clip : {"zm10", "zm16"})
    EXPECT_GE(at("zoom" + clip.substr(2), clip)->totalFrames(), 6) << clip;
}

TEST_F(G3Art, SingleDropTargetsOpenFromFrameTwo) {
  // The opening starts on frame 2, so there must be at least a third frame for it to run to. The
  // door is looked up in its room, main4, while the others are taken from their close-ups or
  // inspect views.
  for (const auto& [scene, clip] :
       std::vector<std::pair<std::string, std::string>>{{"zoom7", "zm7"},
                                                        {"zoom8", "zm8"},
                                                        {"zoom10", "zm10"},
                                                        {"zoom27", "zm27"},
                                                        {"zoom40", "zm40"},
                                                        {"iner2", "in2"},
                                                        {"iner3", "in3"},
                                                        {"main4", "door"}})
    EXPECT_GT(at(scene, clip)->totalFrames(), 2) << clip;
}

TEST_F(G3Art, CloseUpsHaveTheBackButtonAndInspectViewsTheCloseButton) {
  // The close-ups run from 1 to 48 without a gap, while the mini-puzzles 61 and 62 lie outside
  // that run and are asked for on their own.
  for (int n = 1; n <= 48; ++n) EXPECT_NE(at("zoom" + std::to_string(n), "downbtn"), nullptr) << n;
  for (const std::string puzzle : {"zoom61", "zoom62"}) EXPECT_NE(at(puzzle, "downbtn"), nullptr);
  for (int n = 1; n <= 16; ++n) EXPECT_NE(at("iner" + std::to_string(n), "closeBtn"), nullptr) << n;
  // Rooms are left by their arrows, so here the lookup has to come back empty.
  EXPECT_EQ(at("main1", "downbtn"), nullptr);
}

TEST_F(G3Art, MiniPuzzlePiecesHaveTheirFrames) {
  Clip* lens = at("zoom61", "puzz61");
  // The board is used unchecked from here on, so the test has to end if it is missing.
  ASSERT_NE(lens, nullptr);
  for (int k = 1; k <= 9; ++k) {
    Clip* node = lens->find("i" + std::to_string(k));
    ASSERT_NE(node, nullptr) << "i" << k;
    EXPECT_EQ(node->totalFrames(), 2);
    // The hand cursor is asked of the pieces a player presses, the i clips here and the q buttons
    // below. The lines are only checked for their frames.
    EXPECT_TRUE(node->handCursor());
  }
  for (int n = 1; n <= 18; ++n) {
    Clip* line = lens->find("l" + std::to_string(n));
    ASSERT_NE(line, nullptr) << "l" << n;
    EXPECT_EQ(line->totalFrames(), 2);
  }
  // Rules out a nineteenth line, so the board holds l1 to l18 and no further one in sequence.
  EXPECT_EQ(lens->find("l19"), nullptr);
  Clip* order = at("zoom62", "puzz62");
  ASSERT_NE(order, nullptr);
  for (int b = 1; b <= 9; ++b) {
    Clip* button = order->find("q" + std::to_string(b));
    ASSERT_NE(button, nullptr) << "q" << b;
    EXPECT_EQ(button->totalFrames(), 2);
    EXPECT_TRUE(button->handCursor());
  }
  // Guards the next line, which reads the clip without a check of its own.
  ASSERT_NE(order->find("l1"), nullptr);
  EXPECT_EQ(order->find("l1")->totalFrames(), 2);
  // The hint symbols carry the number of their puzzle's scene, zoom61 or zoom62, and
  // RendersEveryScene builds their names from the label in the same way.
  for (const std::string hint : {"Hint61", "Hint62"})
    EXPECT_NE(library().create(hint), nullptr) << hint;
}

TEST(G3HintCard, OpeningTheHintCardInEachMiniPuzzleShowsTheHintPictureInsideTheCard) {
  expectEachHintCardShowsItsPictureInsideTheCard<G3OnRealArt>("g3");
}

TEST_F(G3Art, InventorySlotShowsEveryItem) {
  // Covers items 1 to 39, so the slot needs a picture for item 21 as well, although no pickup
  // gives it.
  expectInventorySlotShowsItems(39);
}

TEST_F(G3Art, PlayPiecesStayTheSameInstancesThroughPlay) {
  expectPlayPiecesStayTheSameInstances();
}

// Every scene as it first shows in a new game, and the scenes with scene clips once more with
// every part placed and every clip on its last frame ("<label>_done.png"), to be looked at.
TEST_F(G3Art, RendersEveryScene) {
  GameArtRenders renders("g3");
  // The pattern is matched against the whole name, so zm10 counts as a scene clip while the
  // hotspot zoom10 does not.
  const std::regex sceneClip("(zm|in)[0-9]+|door|loadMc1|lock1");
  // The HUD and the close-up frame as play set-up adds them, so the renders show what the
  // player sees.
  Clip::Ptr hud = library().create("fGamePlayUI", "mcGamePlayUI");
  // The HUD and this frame are made once and carried from scene to scene. The shared pointers keep
  // them alive while they hang in no holder.
  Clip::Ptr zoomFrame = library().create("fgameZoom", "fgameZoom");
  for (const auto& label : gameSceneLabels()) {
    // Stops the test at an unknown label; going on would write the previous scene's picture under
    // the wrong name.
    ASSERT_TRUE(gameMc->gotoAndStop(label));
    if (Clip* holder = gameMc->find("mcGamePlayUiContainer"); holder && hud->parent() != holder)
      holder->addChild(hud);
    // Inspect views count as close-ups here, and so do the mini-puzzles, whose labels also begin
    // with "zoom".
    const bool closeUp = label.rfind("zoom", 0) == 0 || label.rfind("iner", 0) == 0;
    if (Clip* holder = gameMc->find("zoomUI"); holder && closeUp && zoomFrame->parent() != holder)
      holder->addChild(zoomFrame);
    // The frame may still hang in its holder from the close-up before, so it is taken out again
    // for a scene that is not one.
    if (!closeUp && zoomFrame->parent()) zoomFrame->removeFromParent();
    if (Clip* notice = hud->find("mcNewGameInfo")) notice->setVisible(false);
    if (Clip* notice = hud->find("mcNewGameInfotxt")) notice->setVisible(false);
    if (Clip* title = gameMc->find("title.titleText")) title->setText("Lighthouse Keeper");
    // A new game: no part of a set target placed yet.
    const auto setParts = [&](bool visible) {
      // Reaches the children of the scene's clips, i1 to i5, as the largest sets have five parts;
      // a clip with fewer is served by the null check. in6 is left out because its i1 and i2 are
      // not parts of a set target, so they stay as they are in both pictures.
      for (const auto& child : gameMc->children())
        if (std::regex_match(child->name(), sceneClip) && child->name() != "in6")
          for (int i = 1; i <= 5; ++i)
            if (Clip* part = child->find("i" + std::to_string(i))) part->setVisible(visible);
    };
    // The order matters: the parts are hidden, the first picture is written, and only then are
    // they shown again and the clips moved to their ends.
    setParts(false);
    renders.write(*gameMc, label);
    setParts(true);
    // Stays false in a scene where nothing can be moved on, which then gets no second picture.
    bool finished = false;
    // Clips of a single frame are passed over, since their last frame is the one already drawn.
    for (const auto& child : gameMc->children())
      if (std::regex_match(child->name(), sceneClip) && child->totalFrames() > 1) {
        child->gotoAndStop(child->totalFrames());
        finished = true;
      }
    if (Clip* hint = gameMc->find("hint_btn"); hint && hint->totalFrames() > 1) {
      // The holder for the hint is looked for only after the button has moved to frame 2. It is
      // filled only when empty, so the picture is not added twice. The symbol's name comes from
      // the label without its first four letters: "zoom61" gives "Hint61".
      hint->gotoAndStop(2);
      if (Clip* holder = hint->find("hintHolder"); holder && holder->children().empty())
        holder->addChild(library().create("Hint" + label.substr(4)));
      finished = true;
    }
    if (finished) renders.write(*gameMc, label + "_done");
  }
  // All thirty-nine item pictures at twice their size in the bar, to check each reads as its name.
  Clip::Ptr sheet = Clip::createEmpty("items");
  // Ten slots to a row, 78 apart with a margin of 10: item 12 falls in column 1 of row 1, at (88,
  // 88).
  for (int k = 1; k <= 39; ++k) {
    Clip::Ptr slot = library().create("InventorySlot", "i" + std::to_string(k));
    slot->gotoAndStop(k);
    slot->setPosition(10 + ((k - 1) % 10) * 78, 10 + ((k - 1) / 10) * 78);
    slot->setScale(1.3);
    sheet->addChild(slot);
  }
  // The size fits the grid: ten columns end at 10 + 10 * 78 = 790 and four rows at 10 + 4 * 78 =
  // 322, so an added row would need a taller picture.
  renders.write(*sheet, "items", 800, 330);
}

}  // namespace
}  // namespace latchkey::testing
