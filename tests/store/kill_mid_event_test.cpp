// A writer killed with SIGKILL while playing leaves a store that opens and keeps every event
// it had finished.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/store/sqlite_store.hpp"
#include "platform/store/store_batch.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey {
namespace {

using testing::TempFolder;

// The writer is killed when this event is reported, far enough in that many commits lie behind it.
constexpr std::int64_t kEventsBeforeKill = 300;
// Ends the writer if the kill never comes. It then exits normally, and the check for SIGKILL fails
// instead of the test hanging.
constexpr std::int64_t kEventLimit = 1'000'000;

// Event 12 and "room" give "event12.room", so no event overwrites another's entries.
std::string keyOf(std::int64_t event, const char* part) {
  return "event" + std::to_string(event) + "." + part;
}

// One event's several writes, the last of them marking the event as the latest one.
void playEvent(KeyValueStore& store, std::int64_t event) {
  // For event 300 the text is "room-6", as 300 % 7 is 6; a reader can work it out again from the
  // number alone.
  store.setText(keyOf(event, "room"), "room-" + std::to_string(event % 7));
  store.setList(keyOf(event, "items"), {true, event, std::string("i") + std::to_string(event)});
  store.setFlag(keyOf(event, "done"), true);
  store.setInteger("lastEvent", event);
}

bool eventComplete(const KeyValueStore& store, std::int64_t event) {
  const StoreList items = {true, event, std::string("i") + std::to_string(event)};
  return store.getText(keyOf(event, "room")) == "room-" + std::to_string(event % 7) &&
         store.getList(keyOf(event, "items")) == items &&
         store.getFlag(keyOf(event, "done")) == true;
}

[[noreturn]] void writeEventsUntilKilled(const std::filesystem::path& dir, bool batched,
                                         int reportPipe) {
  // Opened in the child, after the fork, because an SQLite connection must not be carried across
  // one.
  SqliteStore store(dir, "g1", "EPISODE1");
  for (std::int64_t event = 1; event <= kEventLimit; ++event) {
    if (batched) {
      // The batch ends with this block, before the event is reported below, so a reported event is
      // a committed one.
      StoreBatch batch(store);
      playEvent(store, event);
    } else {
      playEvent(store, event);
    }
    if (write(reportPipe, &event, sizeof event) != sizeof event) _exit(2);
  }
  // Leaves without running the exit handlers and buffers inherited from the test program.
  _exit(0);
}

// Kills the writer once it has reported enough events; returns the last event it reported.
std::int64_t killWriterMidRun(const std::filesystem::path& dir, bool batched) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    writeEventsUntilKilled(dir, batched, fds[1]);
  }
  // The parent's copy of the write end has to go, or the read below would never see the end of the
  // pipe once the child is dead.
  close(fds[1]);
  std::int64_t reported = 0;
  std::int64_t event = 0;
  while (read(fds[0], &event, sizeof event) == sizeof event) {
    reported = event;
    // The loop reads on after the kill, since the child may have reported more events by then; the
    // result can be above 300.
    if (reported == kEventsBeforeKill) kill(child, SIGKILL);
  }
  close(fds[0]);
  int status = 0;
  // Reaps the child, so its locks on the save are gone before the test opens it.
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  return reported;
}

class KillMidEvent : public ::testing::TestWithParam<bool> {};

TEST_P(KillMidEvent, KeepsEveryWriteOfEveryReportedEvent) {
  TempFolder dir;
  const std::int64_t reported = killWriterMidRun(dir.path(), GetParam());
  ASSERT_GE(reported, kEventsBeforeKill);

  const SqliteStore store(dir.path(), "g1", "EPISODE1");
  EXPECT_FALSE(store.setAside());
  const std::int64_t last = store.getInt("lastEvent");
  // May be larger: the kill can fall between storing an event and reporting it.
  EXPECT_GE(last, reported);
  for (std::int64_t event = 1; event <= reported; ++event) {
    ASSERT_TRUE(eventComplete(store, event)) << "event " << event << " of " << reported;
  }
}

TEST(KillMidBatchedEvent, LeavesNoHalfEvent) {
  TempFolder dir;
  const std::int64_t reported = killWriterMidRun(dir.path(), true);

  const SqliteStore store(dir.path(), "g1", "EPISODE1");
  const std::int64_t last = store.getInt("lastEvent");
  // An empty store would have no half event either.
  ASSERT_GE(last, reported) << "events the writer reported as done were lost";
  // Goes up to the last event stored, not just the last reported, as the batch promises whole
  // events even there.
  for (std::int64_t event = 1; event <= last; ++event) {
    ASSERT_TRUE(eventComplete(store, event)) << "event " << event;
  }
  for (const char* part : {"room", "items", "done"}) {
    // If the last event is 305, no part of event 306 may be found. Without batches some could be,
    // so this test runs batched only.
    EXPECT_FALSE(store.has(keyOf(last + 1, part))) << "part of event " << last + 1 << " kept";
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutBatches, KillMidEvent, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Batched" : "Unbatched"; });

}  // namespace
}  // namespace latchkey
