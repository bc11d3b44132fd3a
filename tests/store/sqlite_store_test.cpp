/*
 * Exercises SqliteStore on a real file in a temporary folder: typed values, keys, file names,
 * batches and failed writes. Most tests write through one store and read through another opened on
 * the same file, so they see what was saved and not what the writer remembers. Two stores open at
 * once also show which writes are committed and what happens when one of them holds the write
 * lock.
 */
#include "platform/store/sqlite_store.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/store/store_batch.hpp"
#include "tests/store/file_bytes.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey {
namespace {

using testing::TempFolder;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SqliteStoreTest : public ::testing::Test {
 protected:
  // Each call makes a new connection to the same file; several may be open together, and a store
  // closes when its pointer goes.
  std::unique_ptr<SqliteStore> open() {
    return std::make_unique<SqliteStore>(dir_.path(), "g1", "EPISODE1");
  }
  TempFolder dir_;
};

TEST_F(SqliteStoreTest, KeepsItsFileUnderTheModuleFolderOfTheDataDir) {
  const auto store = open();
  EXPECT_EQ(store->file(), dir_.path() / "g1" / "EPISODE1.sqlite3");
  EXPECT_TRUE(std::filesystem::is_regular_file(store->file()));
  EXPECT_FALSE(store->setAside());
}

TEST_F(SqliteStoreTest, ValuesOfEveryTypeSurviveClosingAndReopening) {
  // The repeated true has to survive: a list keeps duplicates and their order.
  const StoreList inventory = {true, true, std::int64_t{7}, std::string("i7")};
  {
    const auto store = open();
    store->setText("name", "Ada");
    store->setInteger("room", 3);
    store->setFlag("doorOpen", true);
    store->setFlag("lampLit", false);
    store->setList("inventory", inventory);
  }
  const auto store = open();
  EXPECT_EQ(store->getText("name"), "Ada");
  EXPECT_EQ(store->getInteger("room"), 3);
  EXPECT_EQ(store->getFlag("doorOpen"), true);
  EXPECT_EQ(store->getFlag("lampLit"), false);
  EXPECT_EQ(store->getList("inventory"), inventory);
}

TEST_F(SqliteStoreTest, ListElementsKeepTheirTypesAndExtremes) {
  // Pairs that a loose encoding would merge, such as the text "7" and the number 7, or the text
  // "true" and the flag. The first list is empty and must read back as an empty list, not as a
  // missing one.
  const std::vector<StoreList> lists = {
      {},
      {std::string("7"), std::int64_t{7}},
      {std::string("true"), true, std::int64_t{1}},
      {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()},
      {std::string(""), std::string("say \"hi\"\n"), std::string("扉の鍵")},
  };
  {
    const auto store = open();
    for (std::size_t i = 0; i < lists.size(); ++i) store->setList(std::to_string(i), lists[i]);
  }
  const auto store = open();
  for (std::size_t i = 0; i < lists.size(); ++i) {
    EXPECT_EQ(store->getList(std::to_string(i)), lists[i]) << "list " << i;
  }
}

TEST_F(SqliteStoreTest, ReadingAValueAsAnotherTypeGivesNothing) {
  const auto store = open();
  store->setText("text", "12");
  store->setInteger("integer", 1);
  store->setFlag("flag", true);
  store->setList("list", {std::int64_t{1}});
  // Reads each of the four keys as all four types; only the matching one of each may give a value.
  // The text "12" is not turned into a number, nor the integer 1 into a flag.
  for (const char* key : {"text", "integer", "flag", "list"}) {
    const std::string k = key;
    EXPECT_EQ(store->getText(key).has_value(), k == "text") << key;
    EXPECT_EQ(store->getInteger(key).has_value(), k == "integer") << key;
    EXPECT_EQ(store->getFlag(key).has_value(), k == "flag") << key;
    EXPECT_EQ(store->getList(key).has_value(), k == "list") << key;
  }
}

TEST_F(SqliteStoreTest, WritingAnotherTypeReplacesTheValueAndItsType) {
  const auto store = open();
  store->setInteger("clue", 5);
  store->setText("clue", "found");
  // A key holds one value in all, not one for each type, so the old integer must be gone.
  EXPECT_FALSE(store->getInteger("clue"));
  EXPECT_EQ(store->getText("clue"), "found");
}

TEST_F(SqliteStoreTest, AnAbsentOrNonIntegerKeyReadsAsZeroThroughGetInt) {
  const auto store = open();
  store->setText("word", "9");
  store->setInteger("count", -4);
  EXPECT_EQ(store->getInt("missing"), 0);
  // The text "9" is not parsed. getInt() gives 0 here and for a missing key alike; getInteger() is
  // the one that tells missing from zero.
  EXPECT_EQ(store->getInt("word"), 0);
  EXPECT_EQ(store->getInt("count"), -4);
  EXPECT_FALSE(store->getInteger("missing"));
}

TEST_F(SqliteStoreTest, HasRemoveClearAndKeysSeeEveryWrite) {
  {
    const auto store = open();
    // Written as b, a, c and listed in sorted order. The false flag and the empty text count as
    // present: has() looks for the entry, not at its value.
    store->setInteger("b", 1);
    store->setFlag("a", false);
    store->setText("c", "");
    EXPECT_THAT(store->keys(), ElementsAre("a", "b", "c"));
    store->remove("b");
    // Removing a key that is not there is no error.
    store->remove("never-there");
    EXPECT_FALSE(store->has("b"));
    EXPECT_TRUE(store->has("a"));
  }
  {
    const auto store = open();
    EXPECT_THAT(store->keys(), ElementsAre("a", "c"));
    store->clear();
    EXPECT_THAT(store->keys(), IsEmpty());
  }
  // Opened afresh, so the clearing is seen to have reached the file.
  EXPECT_THAT(open()->keys(), IsEmpty());
}

TEST_F(SqliteStoreTest, KeysAndValuesHoldingQuotesOrSqlAreStoredLiterally) {
  const std::vector<std::string> keys = {
      "it's", "\"quoted\"", "'; DROP TABLE entries; --", "a' OR '1'='1",
      "%_*?", "?1",         "key with spaces",           "扉",
  };
  {
    const auto store = open();
    // The value carries SQL as well, so both halves of the entry are tried.
    for (const std::string& key : keys) store->setText(key, key + "'); DELETE FROM entries; --");
  }
  const auto store = open();
  std::vector<std::string> sorted = keys;
  // Sorts by bytes, as the store's keys() must too, so the key outside ASCII comes last.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(store->keys(), sorted);
  for (const std::string& key : keys) {
    EXPECT_EQ(store->getText(key), key + "'); DELETE FROM entries; --") << key;
  }
  // No key is plain "a", but one begins with it and goes on as a condition that is always true;
  // pasted into a query it could match.
  EXPECT_FALSE(store->has("a"));
}

TEST_F(SqliteStoreTest, ModuleAndStoreNamesMustBePlainFileNames) {
  // The names become a folder and a file name, so anything empty, relative or with a separator of
  // either kind could lead out of the data folder. Each is tried in both places.
  for (const char* bad : {"", ".", "..", "../g2", "a/b", "a\\b"}) {
    EXPECT_THROW(SqliteStore(dir_.path(), bad, "EPISODE1"), StoreError) << bad;
    EXPECT_THROW(SqliteStore(dir_.path(), "g1", bad), StoreError) << bad;
  }
}

TEST_F(SqliteStoreTest, ADataDirThatCannotBeCreatedIsReportedWithItsPath) {
  writeBytes(dir_.path() / "blocker", "a file, not a folder");
  try {
    // The data folder is a plain file here, so the module's folder below it cannot be made.
    SqliteStore(dir_.path() / "blocker", "g1", "EPISODE1");
    FAIL() << "opened a store under a file";
  } catch (const StoreError& e) {
    EXPECT_THAT(e.what(), HasSubstr((dir_.path() / "blocker" / "g1").string()));
  }
}

TEST_F(SqliteStoreTest, BatchedWritesReachTheFileOnlyWhenTheOutermostBatchEnds) {
  const auto store = open();
  {
    StoreBatch event(*store);
    store->setInteger("step", 1);
    {
      StoreBatch nested(*store);
      // Ending the inner batch must commit nothing, or the check below would find "step" in the
      // file.
      store->setFlag("solved", true);
    }
    // Another connection sees committed data only, while the writer reads its own open
    // transaction.
    EXPECT_FALSE(open()->has("step")) << "visible before the event ended";
    EXPECT_EQ(store->getInt("step"), 1) << "the writer sees its own writes";
  }
  const auto other = open();
  EXPECT_EQ(other->getInt("step"), 1);
  EXPECT_EQ(other->getFlag("solved"), true);
}

TEST_F(SqliteStoreTest, ABatchLeftByAnExceptionStillKeepsItsWrites) {
  const auto store = open();
  EXPECT_THROW(
      {
        StoreBatch event(*store);
        store->setInteger("step", 2);
        throw std::runtime_error("handler failed");
      },
      std::runtime_error);
  // The batch's destructor runs while the exception unwinds and commits what was written before
  // the throw. The first store is still open, so its closing plays no part.
  EXPECT_EQ(open()->getInt("step"), 2);
}

TEST_F(SqliteStoreTest, ABatchNeverEndedIsCommittedWhenTheStoreCloses) {
  auto store = open();
  store->beginBatch();
  store->setInteger("step", 3);
  // A second level, also never ended: closing has to commit however deep the batches are.
  store->beginBatch();
  store->setFlag("solved", true);
  // Destroys the store now, so the reading below cannot come before the commit.
  store.reset();
  const auto reopened = open();
  EXPECT_EQ(reopened->getInt("step"), 3);
  EXPECT_EQ(reopened->getFlag("solved"), true);
}

TEST_F(SqliteStoreTest, AWriteThatCannotBeMadeThrowsNamingTheKeyAndFile) {
  const auto store = open();
  const auto holder = open();
  StoreBatch lock(*holder);
  // The write inside the open batch makes the holder keep the file's write lock, so the other
  // store cannot write until the batch ends at the close of the test.
  holder->setInteger("held", 1);
  try {
    store->setInteger("progress", 4);
    // Reached only if the write returns without throwing.
    FAIL() << "the write was dropped without an error";
  } catch (const StoreError& e) {
    EXPECT_THAT(e.what(), HasSubstr("\"progress\""));
    EXPECT_THAT(e.what(), HasSubstr(store->file().string()));
  }
}

}  // namespace
}  // namespace latchkey
