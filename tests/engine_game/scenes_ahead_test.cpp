// While the player looks at a scene, the scenes it leads to are named as the game clip's
// frames ahead, for the renderer to rasterise meanwhile.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine_game/fixture_session.hpp"

namespace latchkey::testing {
namespace {

std::vector<std::string> scenesAhead(const FixtureSession& session) {
  const Clip& scenes = *session.game()->gameMc;
  std::vector<std::string> labels;
  for (int frame : scenes.framesAhead())
    for (const FrameLabel& label : scenes.labels())
      if (label.frame == frame) labels.push_back(label.name);
  return labels;
}

TEST(ScenesAhead, ARoomNamesItsCloseUpsAndRoomsAndACloseUpTheRoomItLeadsBackTo) {
  FixtureSession session;
  session.runner().runText(
      "wait 5100\ntap Titlecontinue\ntap btnPlay\ntap backbtn\ntap Fbmc.Cbtn\n");
  ASSERT_EQ(session.game()->currentScene(), "main1");
  EXPECT_THAT(scenesAhead(session),
              ::testing::ElementsAre("main2", "zoom1", "zoom2", "zoom3", "zoom6"));
  session.runner().runText("tap zoom3\nexpect scene zoom3\n");
  EXPECT_THAT(scenesAhead(session), ::testing::ElementsAre("main1"));
}

}  // namespace
}  // namespace latchkey::testing
