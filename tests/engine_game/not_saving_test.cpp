// Play goes on when the save file stops taking writes, and the player is told.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/store/sqlite_store.hpp"
#include "tests/engine_game/fixture_session.hpp"

namespace latchkey::testing {
namespace {

bool noticeShows(const FixtureSession& session) {
  Clip* notice = session.game()->clip()->child("notSavingNotice");
  return notice && notice->visibleInTree();
}

TEST(NotSaving, AWriteThatFailsInPlayShowsTheNoticeInTheChosenLanguageAndPlayGoesOn) {
  FixtureSession session;
  session.runner().runText(
      "wait 5100\ntap mcLang.l8\ntap Titlecontinue\ntap btnPlay\ntap backbtn\ntap Fbmc.Cbtn\n");
  EXPECT_FALSE(noticeShows(session));

  // Another program holds the file's write lock, as a full disk refuses the write.
  sqlite3* other = nullptr;
  ASSERT_EQ(
      sqlite3_open(SqliteStore::fileFor(session.savesDir(), "EG", "EPISODE1").c_str(), &other),
      SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  session.runner().runText("tap zoom3\nexpect scene zoom3\n");
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  ASSERT_TRUE(noticeShows(session));
  EXPECT_EQ(session.game()->clip()->child("notSavingNotice")->currentLabel(), "japanese");
  session.runner().runText("tap downbtn\nexpect scene main1\nexpect store labelname main1\n");
  // Both notices belong at the room's foot; the room notice gives way.
  EXPECT_TRUE(noticeShows(session));
  session.runner().runText("expect hidden mcGamePlayUiContainer.mcGamePlayUI.mcNewGameInfo\n");
}

}  // namespace
}  // namespace latchkey::testing
