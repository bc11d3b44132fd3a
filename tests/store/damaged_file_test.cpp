/*
 * Spoils save files in several ways and checks what opening a SqliteStore on them does. A file
 * that is no usable store is moved aside under a stamped name and a fresh one takes its place;
 * single values of the wrong type are dropped while the rest is kept; a file that cannot be opened
 * for another reason stays put and the constructor throws. The constructor does the checking and
 * reporting, so stderr is captured around each opening, and setAside() tells afterwards whether
 * and where a copy went.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <functional>

#include "platform/store/sqlite_store.hpp"
#include "tests/store/file_bytes.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey {
namespace {

using testing::TempFolder;

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

// The path used by each store opened here with the same two names, so the helpers can spoil the
// file without going through the store.
std::filesystem::path saveFile(const std::filesystem::path& dir) {
  return SqliteStore::fileFor(dir, "g1", "EPISODE1");
}

// Works through a connection of its own, so none of the store's checks see the change. A fatal
// assertion leaves only this helper, not the test that called it.
void runSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

void writeGarbage(const std::filesystem::path& dir) {
  std::string bytes;
  // A fixed pattern, the same on every run: the first bytes are 13 and 151. It does not start with
  // the header that SQLite expects of a database.
  for (int i = 0; i < 8192; ++i) bytes.push_back(static_cast<char>((i * 7919 + 13) % 251));
  writeBytes(saveFile(dir), bytes);
}

// A real save with enough progress to span many pages, cut off part way through.
void writeTruncatedSave(const std::filesystem::path& dir) {
  {
    // The inner block closes the store before the file is cut. Closing the last connection brings
    // the write-ahead log into the main file, so the size halved below is that of the whole save.
    SqliteStore store(dir, "g1", "EPISODE1");
    for (int i = 0; i < 400; ++i) {
      // 400 notes of 100 characters make 40,000 bytes of text alone. The cut leaves the start of
      // the file with its valid header, so the loss shows only further in.
      store.setText("note" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
    }
  }
  std::filesystem::resize_file(saveFile(dir), std::filesystem::file_size(saveFile(dir)) / 2);
}

void writeOtherSchema(const std::filesystem::path& dir) {
  // A healthy database, which SQLite itself opens without complaint; it is just not one of the
  // store's. Opening the path creates the file, but its folder has to exist.
  runSql(saveFile(dir), "CREATE TABLE scores (name TEXT, points INTEGER)");
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The function gets the data folder, not the save file.
struct Damage {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

class DamagedSave : public ::testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    // Garbage and the other schema are written without a store, which would otherwise have made
    // the folder.
    std::filesystem::create_directories(saveFile(dir_.path()).parent_path());
    GetParam().make(dir_.path());
    // Read after the damage is done: the copy set aside has to match the damaged bytes, not a good
    // save.
    original_ = readBytes(saveFile(dir_.path()));
  }
  TempFolder dir_;
  std::string original_;
};

TEST_P(DamagedSave, IsMovedAsideKeptAndReportedOnOneLine) {
  ::testing::internal::CaptureStderr();
  const SqliteStore store(dir_.path(), "g1", "EPISODE1");
  const std::string errors = ::testing::internal::GetCapturedStderr();

  // Fatal, because the next line dereferences the optional.
  ASSERT_TRUE(store.setAside());
  const std::filesystem::path aside = *store.setAside();
  EXPECT_EQ(aside.parent_path(), store.file().parent_path());
  // A stamp of eight and six digits with nothing after it: no counter is added while the name is
  // free.
  EXPECT_THAT(aside.filename().string(),
              MatchesRegex(R"(EPISODE1\.sqlite3\.corrupt-[0-9]{8}-[0-9]{6})"));
  EXPECT_EQ(readBytes(aside), original_);
  EXPECT_THAT(errors, HasSubstr(aside.string()));
  // One newline means one line, even if the damage gives SQLite several things to complain about.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_THAT(store.keys(), IsEmpty());
}

TEST_P(DamagedSave, LeavesAStoreThatSavesAndReopensCleanly) {
  ::testing::internal::CaptureStderr();
  // A temporary, opened, written and closed in one statement, so the store below reads what really
  // reached the file.
  SqliteStore(dir_.path(), "g1", "EPISODE1").setInteger("room", 2);
  ::testing::internal::GetCapturedStderr();

  ::testing::internal::CaptureStderr();
  const SqliteStore reopened(dir_.path(), "g1", "EPISODE1");
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), IsEmpty());
  // The second opening finds the fresh file, so it has nothing to move or report.
  EXPECT_FALSE(reopened.setAside());
  EXPECT_EQ(reopened.getInt("room"), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSave,
                         ::testing::Values(Damage{"GarbageBytes", writeGarbage},
                                           Damage{"TruncatedDatabase", writeTruncatedSave},
                                           Damage{"OtherSchema", writeOtherSchema}),
                         [](const auto& info) { return std::string(info.param.name); });

// Values the store never writes: a flag of 7, a list with elements of no known type, an
// integer held as text, and a type the store does not know.
constexpr const char* kMistypedValues =
    "UPDATE entries SET value = 7 WHERE key = 'door';"
    "UPDATE entries SET value = '[1.5, null]' WHERE key = 'bag';"
    "UPDATE entries SET value = 'five' WHERE key = 'count';"
    "UPDATE entries SET type = 'real' WHERE key = 'note';";

// The first four entries are the ones kMistypedValues spoils; "room" and "saved" stay good and
// show that their neighbours' faults do not cost them anything.
void writeGoodValues(SqliteStore& store) {
  store.setFlag("door", true);
  store.setList("bag", {true});
  store.setInteger("count", 5);
  store.setText("note", "hello");
  store.setInteger("room", 3);
  store.setText("saved", "saved");
}

TEST(SaveWithValuesNotOfTheirType, KeepsEverythingElseAndReportsTheKeysOnce) {
  TempFolder dir;
  {
    SqliteStore store(dir.path(), "g1", "EPISODE1");
    writeGoodValues(store);
  }
  runSql(saveFile(dir.path()), kMistypedValues);

  ::testing::internal::CaptureStderr();
  {
    const SqliteStore store(dir.path(), "g1", "EPISODE1");
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // The database itself is intact, so the file stays where it is and only the four entries are
    // lost.
    EXPECT_FALSE(store.setAside());
    // The keys come in sorted order, not in the order they were written or spoiled, and share a
    // single line.
    EXPECT_THAT(errors, HasSubstr("\"bag\", \"count\", \"door\", \"note\""));
    EXPECT_THAT(errors, HasSubstr(saveFile(dir.path()).string()));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"room", "saved"}));
    EXPECT_EQ(store.getInt("room"), 3);
  }
  ::testing::internal::CaptureStderr();
  const SqliteStore reopened(dir.path(), "g1", "EPISODE1");
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), IsEmpty()) << "reported once";
  EXPECT_EQ(reopened.keys(), (std::vector<std::string>{"room", "saved"}));
}

TEST(SaveWithValuesNotOfTheirType, ReadsPassOverValuesThatWentWrongWhileOpen) {
  TempFolder dir;
  SqliteStore store(dir.path(), "g1", "EPISODE1");
  writeGoodValues(store);
  // The values go wrong after the store has opened, when the check made on opening is already
  // past, so each read has to check the type and value it finds.
  runSql(saveFile(dir.path()), kMistypedValues);

  EXPECT_EQ(store.getFlag("door"), std::nullopt);
  EXPECT_EQ(store.getList("bag"), std::nullopt);
  EXPECT_EQ(store.getInteger("count"), std::nullopt);
  EXPECT_EQ(store.getText("note"), std::nullopt);
  // has() and keys() must agree with the getters: an entry that cannot be read counts as absent.
  EXPECT_FALSE(store.has("door"));
  EXPECT_EQ(store.keys(), (std::vector<std::string>{"room", "saved"}));
  store.setFlag("door", false);
  EXPECT_EQ(store.getFlag("door"), false) << "a new write replaces the wrong value";
}

// A save that cannot be opened for a reason other than damage may well be fine: it is never
// moved aside, and opening fails saying why.
TEST(SaveThatCannotBeOpened, IsLeftWhereItIsWhenAnotherProgramHoldsItLocked) {
  TempFolder dir;
  // The temporary closes at the semicolon, so the store holds no lock of its own when the other
  // connection asks for an exclusive one.
  SqliteStore(dir.path(), "g1", "EPISODE1").setInteger("room", 4);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(saveFile(dir.path()).c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);

  // A lock held elsewhere says nothing about the file's contents, so the store must not take this
  // failure for damage.
  EXPECT_THROW(SqliteStore(dir.path(), "g1", "EPISODE1"), StoreError);
  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  // In exclusive locking mode a commit alone does not give the lock up; closing the connection
  // does, and the last opening of this test depends on it.
  sqlite3_close(holder);

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(saveFile(dir.path()).parent_path()))
    names.push_back(entry.path().filename().string());
  EXPECT_THAT(names, ::testing::Not(::testing::Contains(HasSubstr("corrupt")))) << "moved aside";
  EXPECT_EQ(SqliteStore(dir.path(), "g1", "EPISODE1").getInt("room"), 4);
}

TEST(SaveThatCannotBeOpened, IsLeftWhereItIsWhenItIsAFolder) {
  TempFolder dir;
  // Creates a folder at the save file's own path, not just its parents.
  std::filesystem::create_directories(saveFile(dir.path()));
  EXPECT_THROW(SqliteStore(dir.path(), "g1", "EPISODE1"), StoreError);
  EXPECT_TRUE(std::filesystem::is_directory(saveFile(dir.path())));
}

// The copy set aside never shares a name with another copy's leftover log or index, which
// would be replayed into it when someone rescues it.
TEST(DamagedSaveFile, TakesNoNameWhoseLogOrIndexIsLeftOver) {
  TempFolder dir;
  std::filesystem::create_directories(saveFile(dir.path()).parent_path());
  // Leftovers under every name the next few seconds could give, so that the clock cannot
  // step past them while the test runs.
  std::vector<std::filesystem::path> leftovers;
  const std::time_t now = std::time(nullptr);
  // Covers the present second and the two after it. The suffix alternates, log, index, log, so
  // that either kind of leftover is enough to rule a name out.
  for (int ahead = 0; ahead < 3; ++ahead) {
    std::time_t then = now + ahead;
    std::tm local{};
    localtime_r(&then, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = saveFile(dir.path()).string() + ".corrupt-" + stamp;
    writeBytes(base + (ahead % 2 ? "-shm" : "-wal"), "leftover");
    // Recorded without the suffix: the bare name is free on disk, and it is the one the store must
    // refuse.
    leftovers.push_back(base);
  }
  writeGarbage(dir.path());

  ::testing::internal::CaptureStderr();
  const SqliteStore store(dir.path(), "g1", "EPISODE1");
  ::testing::internal::GetCapturedStderr();

  ASSERT_TRUE(store.setAside());
  EXPECT_THAT(leftovers, ::testing::Not(::testing::Contains(*store.setAside())));
  // With the stamped name ruled out, the store counts on from 2 instead of waiting for another
  // second.
  EXPECT_THAT(store.setAside()->string(), ::testing::EndsWith("-2"));
}

TEST(DamagedSaveFile, TakesItsWriteAheadLogAndIndexAlongUntouched) {
  TempFolder dir;
  std::filesystem::create_directories(saveFile(dir.path()).parent_path());
  writeGarbage(dir.path());
  const std::string base = saveFile(dir.path()).string();
  // A write-ahead log can hold changes that never reached the main file, so a copy without it
  // could lose them.
  writeBytes(base + "-wal", "log bytes");
  writeBytes(base + "-shm", "index bytes");

  ::testing::internal::CaptureStderr();
  const SqliteStore store(dir.path(), "g1", "EPISODE1");
  ::testing::internal::GetCapturedStderr();

  ASSERT_TRUE(store.setAside());
  EXPECT_EQ(readBytes(store.setAside()->string() + "-wal"), "log bytes");
  // SQLite rewrites the index in place; it is rebuilt from the log, so only its presence counts.
  EXPECT_TRUE(std::filesystem::exists(store.setAside()->string() + "-shm"));
}

TEST(DamagedSaveFile, ASecondDamagedFileNeverReplacesTheFirstCopy) {
  TempFolder dir;
  std::filesystem::create_directories(saveFile(dir.path()).parent_path());
  std::vector<std::filesystem::path> copies;
  // Both rounds are likely to fall within one second and so to get the same stamp, which is when
  // the second copy could overwrite the first.
  for (const char* content : {"first garbage", "second garbage"}) {
    writeBytes(saveFile(dir.path()), std::string(content) + std::string(600, '#'));
    ::testing::internal::CaptureStderr();
    // Lives for one round only, so it is closed before the next round overwrites the fresh file it
    // left at the same path.
    const SqliteStore store(dir.path(), "g1", "EPISODE1");
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(store.setAside());
    copies.push_back(*store.setAside());
  }
  ASSERT_NE(copies[0], copies[1]);
  EXPECT_THAT(readBytes(copies[0]), StartsWith("first garbage"));
  EXPECT_THAT(readBytes(copies[1]), StartsWith("second garbage"));
}

TEST(DamagedSaveFile, AnEmptyFileIsAFreshStoreNotDamage) {
  TempFolder dir;
  std::filesystem::create_directories(saveFile(dir.path()).parent_path());
  // SQLite takes a file of no bytes for a new, empty database.
  writeBytes(saveFile(dir.path()), "");

  ::testing::internal::CaptureStderr();
  SqliteStore store(dir.path(), "g1", "EPISODE1");
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), IsEmpty());
  EXPECT_FALSE(store.setAside());
  store.setFlag("started", true);
  EXPECT_EQ(store.getFlag("started"), true);
}

}  // namespace
}  // namespace latchkey
