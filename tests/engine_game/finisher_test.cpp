// The finisher takes the fixture game over from the states a player leaves it in and plays it
// to the completion screen; a state from which the game cannot be finished is reported with
// the step, the scene and the progress, not played round in circles. The states are reached by
// playing full_walkthrough.txt up to one of its lines, then a few moves of a player's own.
#include "engine/finisher/finisher.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine_game/fixture_session.hpp"

namespace latchkey::testing {
namespace {

using engine::FinisherAction;

// The walkthrough up to and including the first line that is exactly `last`, without its shots.
std::string walkthroughUpTo(const std::string& last) {
  std::ifstream in(std::filesystem::path(LATCHKEY_SOURCE_DIR) / "tests" / "engine_game" /
                   "full_walkthrough.txt");
  std::string text;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("shot ", 0) != 0) text += line + "\n";
    if (line == last) return text;
  }
  ADD_FAILURE() << "the walkthrough has no line \"" << last << "\"";
  return text;
}

class Finisher : public ::testing::Test {
 protected:
  std::string failureOf(std::string_view script) { return session.failureOf(script); }

  FixtureSession session;
};

TEST_F(Finisher, FinishesFromWhereverAPlayerLeftThePlay) {
  struct Case {
    const char* state;
    const char* upTo;  // the walkthrough's line
    const char* then;  // and what the player did after it
  };
  for (const Case& c : {
           Case{"on the title screen", "expect scene start", ""},
           Case{"in a close-up", "tap zoom6", ""},
           Case{"with an item in flight and input locked", "tap obj5", ""},
           Case{"with the like-page card and the sound panel open", "expect visible Fbmc",
                "tap mcGamePlayUiContainer.mcGamePlayUI.btnMute\n"},
           Case{"with the pause panel open", "tap Fbmc.Cbtn",
                "tap mcGamePlayUiContainer.mcGamePlayUI.pausebut\n"},
           Case{"with the dials turned wrong", "tap zm1_mc.q1",
                "tap zm1_mc.q1\ntap zm1_mc.q3\ntap zm1_mc.q3\n"},
           Case{"in an inspect view with an item held", "drag item:8 in1_mc",
                "wait 500\npress item:5\n"},
           Case{"with a click-move playing", "tap zm2_mc", ""},
           Case{"with a part drop half done", "expect visible zm4_mc.i1", ""},
           Case{"after closing and opening the game", "tap zm3_mc.obj4", "wait 800\nrestart\n"},
           Case{"on the title screen asking whether to start afresh", "tap zm3_mc.obj4",
                "wait 800\nrestart\nwait 5100\ntap Titlecontinue\ntap btnPlay\n"
                "expect visible mc_Indication.btnContinue\n"},
           Case{"in the mini-puzzle half pressed, its hint shown", "expect scene zoom61",
                "tap puzz61.t1\ntap hint_btn\n"},
           Case{"in the mini-puzzle with its skip panel open", "expect scene zoom61",
                "tap skip_btn\n"},
           Case{"in the mini-puzzle's room, left unsolved", "expect scene zoom61", "tap downbtn\n"},
       }) {
    SCOPED_TRACE(c.state);
    FixtureSession fresh;
    std::string script = walkthroughUpTo(c.upTo) + c.then + "finish\nexpect scene cong\n";
    try {
      fresh.runner().runText(script, "walk.txt");
    } catch (const ScriptError& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

TEST_F(Finisher, FinishingAFinishedGameDoesNothing) {
  EXPECT_EQ(failureOf("finish\nexpect scene cong\nfinish\nexpect scene cong\n"), "");
}

// A store whose bar lost the key the game still needs: the finisher names what it cannot do.
TEST_F(Finisher, ADeadEndIsReportedWithTheStepTheSceneAndTheProgress) {
  ASSERT_EQ(failureOf(walkthroughUpTo("tap zm1_mc.obj2") + "wait 800\n"), "");
  session.game()->visiblefalse(2);
  ASSERT_EQ(failureOf("restart\nexpect absent item:2\n"), "");
  const std::string message = failureOf("finish\n");
  EXPECT_NE(message.find("walk.txt:1: finish: cannot drag item 2 onto zm3_mc in zoom3: item 2 is "
                         "not in the inventory bar; in scene \"zoom3\" with "),
            std::string::npos)
      << message;
  EXPECT_NE(message.find(" puzzle2=2 "), std::string::npos) << message;
  EXPECT_NE(message.find("items in the bar: 5 7 3"), std::string::npos) << message;
}

TEST_F(Finisher, SaysWhatItWouldDoNextWithoutDoingIt) {
  struct Case {
    const char* upTo;
    const char* then;
    FinisherAction::Kind kind;
    const char* path;
    const char* to;
    const char* step;
  };
  using Kind = FinisherAction::Kind;
  for (const Case& c : {
           Case{"expect visible Fbmc", "", Kind::Tap, "Fbmc.Cbtn", "", "tap obj5 in zoom6"},
           Case{"tap Fbmc.Cbtn", "", Kind::Tap, "zoom6", "", "tap obj5 in zoom6"},
           Case{"tap zoom6", "", Kind::Tap, "obj5", "", "tap obj5 in zoom6"},
           Case{"tap zoom1", "tap zm1_mc.q1\n", Kind::Tap, "zm1_mc.q2", "",
                "open the dial lock zm1_mc in zoom1"},
           Case{"tap zoom3", "", Kind::Drag, "item:2", "zm3_mc",
                "drag item 2 onto zm3_mc in zoom3"},
           Case{"tap zoom3", "press item:2\n", Kind::Release, "", "",
                "drag item 2 onto zm3_mc in zoom3"},
           Case{"tap item:1", "", Kind::Drag, "item:8", "in1_mc",
                "drag item 8 onto in1_mc in iner1"},
           Case{"expect scene zoom61", "", Kind::Tap, "skip_btn", "",
                "skip the mini-puzzle in zoom61"},
       }) {
    SCOPED_TRACE(std::string(c.upTo) + " " + c.then);
    FixtureSession fresh;
    fresh.runner().runText(walkthroughUpTo(c.upTo) + c.then, "walk.txt");
    const std::string before = fresh.game()->currentScene();
    std::optional<FinisherAction> next = engine::nextFinisherAction(*fresh.game());
    ASSERT_TRUE(next);
    EXPECT_EQ(next->kind, c.kind);
    EXPECT_EQ(next->path, c.path);
    EXPECT_EQ(next->to, c.to);
    EXPECT_EQ(next->step, c.step);
    EXPECT_EQ(fresh.game()->currentScene(), before);
  }
  ASSERT_EQ(failureOf("finish\n"), "");
  EXPECT_FALSE(engine::nextFinisherAction(*session.game()));
}

}  // namespace
}  // namespace latchkey::testing
