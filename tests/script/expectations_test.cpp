/*
 * Runs short expect scripts against the room and compares the exact failure message, where an
 * empty string means that the expectation held. The tests put clips into a state directly, by
 * changing a frame or visibility, and then let the script look at them. The messages open with the
 * script's name, the line number and the command as written, and the reason comes after.
 */
#include <gtest/gtest.h>

#include "script_stage.hpp"

namespace latchkey {
namespace {

class Expectations : public testing::ScriptStage {};

TEST_F(Expectations, FrameMatchesANumberOrTheLabelTheFrameCarries) {
  at("door").gotoAndStop(2);
  EXPECT_EQ(failureOf("expect frame door 2"), "");
  EXPECT_EQ(failureOf("expect frame door 3"),
            "walk.txt:1: expect frame door 3: door shows frame 2");
  EXPECT_EQ(failureOf("expect frame door closed"),
            "walk.txt:1: expect frame door closed: door shows frame 2")
      << "frame 2 follows the label but does not carry it";
  at("door").gotoAndStop(3);
  EXPECT_EQ(failureOf("expect frame door open"), "");
  EXPECT_EQ(failureOf("expect frame door 3"), "");
  EXPECT_EQ(failureOf("expect frame door closed"),
            "walk.txt:1: expect frame door closed: door shows frame 3 (\"open\")");
  // A label the door lacks is told apart from one that sits on another frame, so a misspelt label
  // does not read as a door in the wrong state.
  EXPECT_EQ(failureOf("expect frame door ajar"),
            "walk.txt:1: expect frame door ajar: door has no label \"ajar\"");
}

TEST_F(Expectations, VisibleAndHiddenFollowTheWholeChainOfAncestors) {
  at("key").setVisible(false);
  EXPECT_EQ(failureOf("expect visible crate"), "") << "off the stage but not hidden";
  EXPECT_EQ(failureOf("expect hidden key"), "");
  EXPECT_EQ(failureOf("expect visible key"), "walk.txt:1: expect visible key: key is hidden");
  EXPECT_EQ(failureOf("expect hidden door"), "walk.txt:1: expect hidden door: door is visible");

  // The door's own flag is untouched here. The message names the ancestor that hides it, whereas
  // the key above, hidden by its own flag, is reported without one.
  roomClip->setVisible(false);
  EXPECT_EQ(failureOf("expect hidden door"), "");
  EXPECT_EQ(failureOf("expect visible door"),
            "walk.txt:1: expect visible door: door is hidden by \"room\"");
}

TEST_F(Expectations, HiddenStillNeedsTheClipToExist) {
  // If a missing clip counted as hidden, a misspelt path would make this expectation pass.
  EXPECT_EQ(failureOf("expect hidden safe"),
            "walk.txt:1: expect hidden safe: no clip at safe: \"room\" has no child \"safe\"");
}

TEST_F(Expectations, AbsentHoldsOnlyWhereThePathLeadsNowhere) {
  EXPECT_EQ(failureOf("expect absent safe"), "");
  // Paths start inside the room, which has no child called room, so this one already breaks at its
  // first part.
  EXPECT_EQ(failureOf("expect absent room.safe.dial"), "");
  at("key").setVisible(false);
  EXPECT_EQ(failureOf("expect absent key"), "walk.txt:1: expect absent key: key is there")
      << "a hidden clip is still there";
}

TEST_F(Expectations, TextComparesTheWholeTextOfATextField) {
  EXPECT_EQ(failureOf("expect text caption \"A cold room\""), "");
  EXPECT_EQ(failureOf("expect text caption \"A cold\""),
            "walk.txt:1: expect text caption \"A cold\": caption shows \"A cold room\"");
  // An empty text is not taken to match a clip that has no text at all.
  EXPECT_EQ(failureOf("expect text door \"\""),
            "walk.txt:1: expect text door \"\": door is not a text field");
}

TEST_F(Expectations, UnknownKindsAndWrongArgumentsSayHowToWriteThem) {
  EXPECT_EQ(failureOf("expect colour door red"),
            "walk.txt:1: expect colour door red: unknown expectation \"colour\" (known: absent, "
            "frame, hidden, text, visible)");
  EXPECT_EQ(failureOf("expect frame door"),
            "walk.txt:1: expect frame door: usage: expect frame PATH N|LABEL");
  EXPECT_EQ(failureOf("expect"),
            "walk.txt:1: expect: usage: expect KIND ... (kinds: absent, frame, hidden, text, "
            "visible)");
}

}  // namespace
}  // namespace latchkey
