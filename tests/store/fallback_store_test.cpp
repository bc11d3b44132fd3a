/*
 * Checks that a game can play on when its save cannot be written: FallbackStore then keeps values
 * in memory, says so in one line on stderr and leaves the file as it was. The saving may fail at
 * opening or at a later write. After the trouble a plain SqliteStore or the raw bytes show what
 * the file really holds.
 */
#include "platform/store/fallback_store.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <iostream>
#include <sstream>

#include "platform/store/sqlite_store.hpp"
#include "tests/store/file_bytes.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey {
namespace {

using testing::TempFolder;

using ::testing::AllOf;
using ::testing::HasSubstr;

// What the code under test writes on stderr while the capture lives.
class CapturedErrors {
 public:
  // Uses the buffer of text_, which is therefore declared before was_. Only output through
  // std::cerr is caught, not what C functions write to stderr.
  CapturedErrors() : was_(std::cerr.rdbuf(text_.rdbuf())) {}
  // Runs before text_ is destroyed, so std::cerr is never left with a dead buffer.
  ~CapturedErrors() { std::cerr.rdbuf(was_); }
  std::string text() const { return text_.str(); }
  int lines() const {
    std::string t = text();
    return int(std::count(t.begin(), t.end(), '\n'));
  }

 private:
  std::ostringstream text_;
  std::streambuf* was_;
};

class FallbackStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path saveFile() const {
    return SqliteStore::fileFor(dir_.path(), "g1", "EPISODE1");
  }

  // Goes through a SqliteStore that closes on return, so the tests start from a finished file.
  void saveProgress() {
    SqliteStore store(dir_.path(), "g1", "EPISODE1");
    store.setText("labelname", "zoom12");
    store.setInteger("puzzle12", 2);
    store.setList("slots", {true, std::int64_t{4}, std::string("i4")});
  }

  // Nothing beside the save file but what SQLite itself keeps there.
  std::vector<std::string> filesInSaveFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(saveFile().parent_path()))
      names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order; sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder dir_;
};

TEST_F(FallbackStoreTest, AFolderWhereNoSaveCanBeMadePlaysOnInMemoryAndSaysSoOnce) {
  // With a plain file at that name the game's folder cannot be created, whatever rights the user
  // running the test has.
  writeBytes(dir_.path() / "g1", "a file where the game's folder would be");
  CapturedErrors errors;
  FallbackStore store(dir_.path(), "g1", "EPISODE1");
  EXPECT_FALSE(store.saving());
  store.setInteger("puzzle12", 1);
  store.setText("labelname", "zoom3");
  EXPECT_EQ(store.getInteger("puzzle12"), 1);
  EXPECT_EQ(store.getText("labelname"), "zoom3");
  EXPECT_EQ(store.keys(), (std::vector<std::string>{"labelname", "puzzle12"}));
  EXPECT_EQ(errors.lines(), 1) << errors.text();
  EXPECT_THAT(errors.text(),
              AllOf(HasSubstr("not being saved"), HasSubstr((dir_.path() / "g1").string())));
}

TEST_F(FallbackStoreTest, ASaveThatCannotBeOpenedForWritingIsPlayedFromAndLeftUntouched) {
  saveProgress();
  // SQLite cannot open its write-ahead log where a folder holds the name, as it cannot make
  // one in a folder that is not writable.
  std::filesystem::create_directory(saveFile().string() + "-wal");
  const std::string before = readBytes(saveFile());
  CapturedErrors errors;
  {
    FallbackStore store(dir_.path(), "g1", "EPISODE1");
    EXPECT_FALSE(store.saving());
    EXPECT_EQ(store.getText("labelname"), "zoom12");
    EXPECT_EQ(store.getInteger("puzzle12"), 2);
    EXPECT_EQ(store.getList("slots"), (StoreList{true, std::int64_t{4}, std::string("i4")}));
    // These changes stay in memory. The block then ends, so the comparison of bytes below also
    // covers anything the store might write on closing.
    store.setInteger("puzzle12", 3);
    store.clear();
  }
  EXPECT_EQ(errors.lines(), 1) << errors.text();
  EXPECT_THAT(errors.text(), HasSubstr(saveFile().string()));
  EXPECT_EQ(readBytes(saveFile()), before);
  // The folder in the log's place is the test's own; no copy was set aside.
  EXPECT_EQ(filesInSaveFolder(),
            (std::vector<std::string>{"EPISODE1.sqlite3", "EPISODE1.sqlite3-wal"}));
}

TEST_F(FallbackStoreTest, AWriteThatFailsInPlayKeepsTheGameGoingAndTheFileAsItWas) {
  saveProgress();
  FallbackStore store(dir_.path(), "g1", "EPISODE1");
  ASSERT_TRUE(store.saving());
  int stopped = 0;
  store.onSavingStopped([&] { ++stopped; });

  // Another program holds the file's write lock, as a full disk refuses the write.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(saveFile().c_str(), &other), SQLITE_OK);
  // Takes the write lock at once but leaves the file readable, so the store fails at writing and
  // not at reading.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  CapturedErrors errors;
  store.beginBatch();
  store.setInteger("puzzle12", 3);
  store.setText("labelname", "zoom13");
  store.endBatch();
  // Written while the lock is still held; the failure has been reported by now and must not be
  // reported or counted again.
  store.setInteger("puzzle13", 1);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The lock is gone, so this write could succeed, yet it too stays in memory: once stopped,
  // saving does not resume.
  store.setInteger("puzzle14", 1);

  EXPECT_FALSE(store.saving());
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(errors.lines(), 1) << errors.text();
  EXPECT_THAT(errors.text(), HasSubstr(saveFile().string()));
  EXPECT_EQ(store.getInteger("puzzle12"), 3);
  EXPECT_EQ(store.getText("labelname"), "zoom13");
  EXPECT_EQ(store.getInteger("puzzle14"), 1);
  SqliteStore file(dir_.path(), "g1", "EPISODE1");
  // The store answers 3 and the file still 2: nothing of the failed batch got through.
  EXPECT_EQ(file.getInteger("puzzle12"), 2);
  EXPECT_EQ(file.getText("labelname"), "zoom12");
  EXPECT_FALSE(file.has("puzzle14"));
}

}  // namespace
}  // namespace latchkey
