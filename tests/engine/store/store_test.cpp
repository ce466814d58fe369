/*
 * Exercises the Store's key and value reads and writes, its batches and transactions, and what it
 * does with a file it finds on opening. Tests that are about the file itself first put bytes on
 * disk, through plain streams or directly through SQLite, then open a Store on that path and check
 * the rows, the captured log and the names left in the folder. The kill tests let a forked child
 * write and die by SIGKILL, after which the parent reopens the same path. The pinned clock is
 * shared by the whole process, so a test that pins it has to unpin it again. A LogCapture is
 * created just before the step whose messages are to be counted.
 */
#include "engine/core/Clock.h"
#include "engine/store/Store.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fb::engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, the same as a file of no bytes.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The stream is flushed and closed on return, so a Store opened next
// sees all the bytes.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Looks only at names directly in dir and returns full paths. Directory order is unspecified, so
// callers that expect more than one match must sort them or pick the smallest.
std::vector<std::string> filesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // rfind with position 0 can match only at the start, so this is a prefix test that does
        // not search the rest of the name.
        if (name.rfind(prefix, 0) == 0) {
            out.push_back(e.path().string());
        }
    }
    return out;
}

// Keys that break a store which pastes them into SQL, trims them, stops at a zero byte or matches
// by prefix. The last one is built with its length, 3 + 1 + 6 = 10, because a plain literal would
// end at the zero byte and become "nul".
const std::vector<std::string> kOddKeys = {
    "plain",       "it's",        "\"quoted\"",   "'); DROP TABLE kv; --",        "with space", "  ", "",
    "Überkörbe 🏀", "CardsCount0", "CardsCount01", std::string("nul\0inside", 10),
};

TEST(Store, OddKeysRoundTripAndStayApart) {
    test::TempDir dir;
    Store s;
    ASSERT_TRUE(s.open(dir.file("p.db")));
    // Each key is checked for absence just before it is written, so a key that was confused with
    // an earlier one shows up here. The stored values run -3, 8, 19 and so on up to 107, and none
    // equals the fallback -7.
    for (std::size_t i = 0; i < kOddKeys.size(); ++i) {
        EXPECT_FALSE(s.has(kOddKeys[i]));
        EXPECT_EQ(-7, s.getInt(kOddKeys[i], -7));
        s.setInt(kOddKeys[i], static_cast<int>(i) * 11 - 3);
    }
    for (std::size_t i = 0; i < kOddKeys.size(); ++i) {
        EXPECT_TRUE(s.has(kOddKeys[i])) << kOddKeys[i];
        EXPECT_EQ(static_cast<int>(i) * 11 - 3, s.getInt(kOddKeys[i], -7)) << kOddKeys[i];
    }
    // Read back only after all the writes, so a later key that overwrote an earlier one would be
    // noticed; the row count confirms that no two keys were merged.
    EXPECT_EQ(kOddKeys.size(), s.all().size());
    s.remove("'); DROP TABLE kv; --");
    EXPECT_FALSE(s.has("'); DROP TABLE kv; --"));
    EXPECT_EQ(5, s.getInt("'); DROP TABLE kv; --", 5));
    EXPECT_TRUE(s.has("it's"));
    // Removing an absent key must change nothing: of the 11 keys only the one removed above is
    // gone, which leaves 10.
    s.remove("never there");
    EXPECT_EQ(kOddKeys.size() - 1, s.all().size());
}

TEST(Store, OverwriteKeepsLastAndExtremesSurvive) {
    Store s;
    // SQLite keeps a database of this name in memory alone, so the test needs no folder and leaves
    // no file.
    ASSERT_TRUE(s.open(":memory:"));
    s.setInt("k", 1);
    s.setInt("k", 2);
    EXPECT_EQ(2, s.getInt("k"));
    s.setInt("min", INT_MIN);
    s.setInt("max", INT_MAX);
    s.setInt("zero", 0);
    EXPECT_EQ(INT_MIN, s.getInt("min"));
    EXPECT_EQ(INT_MAX, s.getInt("max"));
    EXPECT_TRUE(s.has("zero"));
    EXPECT_EQ(0, s.getInt("zero", 9)); // a stored 0 is not "absent"
}

// Saving again what the store already holds (progress saved once more on leaving) commits
// nothing; one changed value, or one missing key, writes the batch.
TEST(Store, BatchItAlreadyHoldsCommitsNothing) {
    Store s;
    ASSERT_TRUE(s.open(":memory:"));
    const std::vector<std::pair<std::string, int>> batch = {{"coins", 5}, {"level0", 3}, {"zero", 0}};
    ASSERT_TRUE(s.writeBatch(batch));
    std::size_t rows = 0;
    // The hook is set after the first batch, so rows counts only what later batches write. It
    // captures rows by reference, and the count is set back to 0 by hand between the checks.
    s.setBatchRowHookForTesting([&](std::size_t) { ++rows; });
    EXPECT_TRUE(s.writeBatch(batch));
    EXPECT_EQ(0u, rows);
    auto changed = batch;
    // Only level0 goes from 3 to 4, yet three rows are expected: a batch is skipped as a whole or
    // written as a whole, not row by row.
    changed[1].second = 4;
    EXPECT_TRUE(s.writeBatch(changed));
    EXPECT_EQ(3u, rows);
    EXPECT_EQ(4, s.getInt("level0"));
    rows = 0;
    // The missing key is the one whose batch value is 0. A comparison that read absent keys as 0
    // would take the batch for already saved and never put the row back.
    s.remove("zero");
    EXPECT_TRUE(s.writeBatch(changed));
    EXPECT_EQ(3u, rows);
    EXPECT_TRUE(s.has("zero"));
}

TEST(Store, ValuesSurviveCloseAndReopenWithOwnerOnlyFile) {
    test::TempDir dir;
    // Neither folder exists yet, so open has to create both on the way to the file.
    const std::string path = dir.file("nested/deeper/progress.db");
    {
        Store s;
        ASSERT_TRUE(s.open(path));
        EXPECT_EQ(path, s.path());
        s.setInt("HeartCount", 7);
        ASSERT_TRUE(s.writeBatch({{"TeamLevel0", 3}, {"TeamLevel1", 4}, {"it's", -1}}));
    }
    struct stat st {};
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    // The mask drops the file type bits from st_mode and leaves the permissions: read and write
    // for the owner, nothing for others.
    EXPECT_EQ(0600u, st.st_mode & 0777);
    Store s;
    // The first Store went out of scope above, so these values come from the file and not from a
    // connection that is still open.
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(7, s.getInt("HeartCount"));
    EXPECT_EQ(3, s.getInt("TeamLevel0"));
    EXPECT_EQ(4, s.getInt("TeamLevel1"));
    EXPECT_EQ(-1, s.getInt("it's"));
    const auto rows = s.all();
    ASSERT_EQ(4u, rows.size());
    // The order is by bytes, where capitals come before small letters: HeartCount, TeamLevel0,
    // TeamLevel1, it's.
    EXPECT_EQ("HeartCount", rows.front().first); // sorted by key
}

TEST(Store, ClosedStoreReadsDefaultsAndWarnsOnceForWrites) {
    test::LogCapture log;
    Store s;
    EXPECT_FALSE(s.isOpen());
    EXPECT_EQ(4, s.getInt("a", 4));
    EXPECT_FALSE(s.has("a"));
    s.setInt("a", 1);
    s.remove("a");
    EXPECT_FALSE(s.writeBatch({{"a", 1}}));
    EXPECT_TRUE(s.all().empty());
    // Three writes were refused, by setInt, remove and writeBatch, but they share a single
    // warning; the reads add none.
    EXPECT_EQ(1, log.countAt(LogLevel::Warning));
    EXPECT_EQ(0, log.countAt(LogLevel::Error));
}

TEST(Store, MainStoreIsOneInstance) {
    EXPECT_EQ(&Store::main(), &Store::main());
}

// The child writes a big batch over an existing value and kills itself: either inside the
// transaction (after `killAfterRow` rows) or right after writeBatch returned, without closing.
struct KillCase {
    const char* name;
    std::size_t killAfterRow; // 0: after the batch returned
    // Whether the reopened store must hold the whole batch or only the two rows saved before it.
    bool expectBatch;
};

// GoogleTest finds this by argument type and prints the case's name; otherwise a failure would
// show the struct as raw bytes.
void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreKilledMidBatch : public ::testing::TestWithParam<KillCase> {};

TEST_P(StoreKilledMidBatch, BatchIsAllThereOrNotAtAll) {
    test::TempDir dir;
    const std::string path = dir.file("progress.db");
    constexpr int kRows = 40000; // more than the page cache holds, so pages reach the journal early
    {
        // This Store is closed before the fork, because an SQLite connection must not be carried
        // into a child process. Parent and child each open their own.
        Store s;
        ASSERT_TRUE(s.open(path));
        s.setInt("row0", -1);
        s.setInt("untouched", 42);
    }
    std::vector<std::pair<std::string, int>> batch;
    batch.reserve(kRows);
    // The 60 padding characters make each key 64 to 68 bytes long, so the batch carries well over
    // 2 MB of keys.
    for (int i = 0; i < kRows; ++i) {
        batch.emplace_back("row" + std::to_string(i) + std::string(60, 'x'), i);
    }
    // The first entry now names a row that already exists with -1, so the batch overwrites as well
    // as inserts, and a half-applied batch would be seen in either kind of row.
    batch.front().first = "row0";

    const KillCase c = GetParam();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Store s;
        if (!s.open(path)) {
            ::_exit(3);
        }
        if (c.killAfterRow > 0) {
            // SIGKILL cannot be caught, so no destructor, rollback or close runs in the child. The
            // count n starts at 1: with 40000 rows, the case 40000 strikes on the last row while
            // the batch is still uncommitted.
            s.setBatchRowHookForTesting([&](std::size_t n) {
                if (n == c.killAfterRow) {
                    ::raise(SIGKILL);
                }
            });
        }
        s.writeBatch(batch);
        ::raise(SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    // A child that could not open the store leaves with exit code 3 and fails here, instead of
    // passing for a kill that happened too early to write.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(SIGKILL, WTERMSIG(status));

    if (c.killAfterRow >= 30000) {
        // The kill must leave real uncommitted pages behind, or this proves nothing.
        std::error_code ec;
        EXPECT_GT(fs::file_size(path + "-wal", ec), 100000u);
    }
    test::LogCapture log;
    Store s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(0, log.countAt(LogLevel::Error)); // a killed writer is not damage
    const auto rows = s.all();
    if (c.expectBatch) {
        // 39999 new rows, the overwritten row0 and "untouched" make 40001.
        EXPECT_EQ(static_cast<std::size_t>(kRows) + 1, rows.size());
        EXPECT_EQ(0, s.getInt("row0"));
        EXPECT_EQ(kRows - 1, s.getInt(batch.back().first, -1));
    } else {
        // Only row0 and "untouched" were there before the batch, and row0 must be back at its old
        // -1.
        EXPECT_EQ(2u, rows.size());
        EXPECT_EQ(-1, s.getInt("row0"));
        EXPECT_FALSE(s.has(batch[1].first));
    }
    EXPECT_EQ(42, s.getInt("untouched"));
    // The recovered store must also take new writes, one single and one batch, and still hold them
    // after another close and open.
    s.setInt("after", 5);
    ASSERT_TRUE(s.writeBatch({{"row0", 9}}));
    s.close();
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(5, s.getInt("after"));
    EXPECT_EQ(9, s.getInt("row0"));
}

// 30000 and 40000 also reach the check of the log's size above; 1 is too early for that, and with
// 0 the hook is never set.
INSTANTIATE_TEST_SUITE_P(Kill, StoreKilledMidBatch,
                         ::testing::Values(KillCase{"AfterFirstRow", 1, false},
                                           KillCase{"DeepInside", 30000, false},
                                           KillCase{"AtLastRowBeforeCommit", 40000, false},
                                           KillCase{"AfterCommit", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nested transactions join the outer one, so ending the inner scope must not commit or close
// anything on its own.
TEST(StoreTransaction, GroupsSingleWritesAndBatchesUntilTheOutermostEnds) {
    Store s;
    ASSERT_TRUE(s.open(":memory:"));
    {
        Store::Transaction outer(s);
        s.setInt("coins", 900);
        {
            Store::Transaction inner(s);
            ASSERT_TRUE(s.writeBatch({{"cards", 3}, {"level", 2}}));
        }
        EXPECT_TRUE(s.inTransaction()); // the inner one only joined
        // Reads go through the same store, so they see the values before the transaction has
        // ended.
        EXPECT_EQ(900, s.getInt("coins"));
        EXPECT_EQ(3, s.getInt("cards"));
    }
    EXPECT_FALSE(s.inTransaction());
    EXPECT_EQ(2, s.getInt("level"));
    s.setInt("after", 1); // back to a commit a write
    EXPECT_EQ(1, s.getInt("after"));
}

// The child spends and takes what it bought inside one transaction and is killed before or after
// its end: after a restart the two are both there or neither.
class StoreKilledMidTransaction : public ::testing::TestWithParam<bool> {};

TEST_P(StoreKilledMidTransaction, MoneyAndGoodsAreSavedTogether) {
    test::TempDir dir;
    const std::string path = dir.file("store.db");
    {
        Store s;
        ASSERT_TRUE(s.open(path));
        // The starting balance is committed and the store closed before the fork, so it is what an
        // interrupted purchase must fall back to.
        s.writeBatch({{"coins", 1000}, {"cards", 0}});
    }
    const bool killAfterEnd = GetParam();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Store s;
        if (!s.open(path)) {
            ::_exit(3);
        }
        {
            // The closing brace ends the transaction. A kill inside the scope skips the
            // destructor, so neither write is committed; a kill after it finds both saved.
            Store::Transaction t(s);
            s.setInt("coins", 900);
            s.writeBatch({{"cards", 1}});
            if (!killAfterEnd) {
                ::raise(SIGKILL);
            }
        }
        ::raise(SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFSIGNALED(status));
    Store s;
    ASSERT_TRUE(s.open(path));
    // 900 coins with 1 card, or 1000 with 0. Any mix, such as 900 with 0, would mean that the
    // money went without the goods.
    EXPECT_EQ(killAfterEnd ? 900 : 1000, s.getInt("coins"));
    EXPECT_EQ(killAfterEnd ? 1 : 0, s.getInt("cards"));
}

INSTANTIATE_TEST_SUITE_P(Kill, StoreKilledMidTransaction, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterItsEnd" : "BeforeItsEnd"; });

// Makes a real store and returns the bytes of its main file, read once the inner scope has closed
// it. It leaves source.db in dir, a name the searches for "progress.db.damaged-" do not match.
std::string validStoreBytes(const test::TempDir& dir, int rows) {
    const std::string path = dir.file("source.db");
    {
        Store s;
        EXPECT_TRUE(s.open(path));
        std::vector<std::pair<std::string, int>> batch;
        for (int i = 0; i < rows; ++i) {
            batch.emplace_back("key" + std::to_string(i) + std::string(40, 'k'), i);
        }
        EXPECT_TRUE(s.writeBatch(batch));
    }
    return readBytes(path);
}

// A named way to spoil a store: make returns the bytes to be written as progress.db and may use
// the folder for files of its own.
struct DamageCase {
    const char* name;
    std::string (*make)(const test::TempDir&);
};

// Steps a fixed generator from a fixed seed, so each run gets the same 5000 bytes. The unsigned
// arithmetic wraps by definition, and the bytes come from the upper half of x because the low bits
// of such a generator repeat quickly.
std::string randomBytes(const test::TempDir&) {
    std::string bytes;
    unsigned x = 12345;
    for (int i = 0; i < 5000; ++i) {
        x = x * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(x >> 16));
    }
    return bytes;
}
// 15 bytes, less than the 100 bytes of an SQLite header.
std::string shortText(const test::TempDir&) {
    return "not a database\n";
}
// The cut falls inside a page: SQLite page sizes are powers of two, so a third of the file plus
// 100 bytes never ends on a page boundary. The header stays whole but belongs to a larger file.
std::string truncatedStore(const test::TempDir& dir) {
    const std::string good = validStoreBytes(dir, 3000);
    return good.substr(0, good.size() / 3 + 100);
}
// Exactly the 100-byte database header, with nothing of the first page that should follow it.
std::string headerOnly(const test::TempDir& dir) {
    return validStoreBytes(dir, 10).substr(0, 100);
}
// Healthy SQLite databases that are not ours.
std::string sqliteWith(const test::TempDir& dir, const char* sql) {
    const std::string path = dir.file("foreign.db");
    sqlite3* db = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &db));
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
    sqlite3_close(db);
    return readBytes(path);
}
// A sound database without a kv table.
std::string otherTables(const test::TempDir& dir) {
    return sqliteWith(dir,
                      "CREATE TABLE scores (who TEXT, points REAL); INSERT INTO scores VALUES ('a', 1.5)");
}
// The table has the right name and column names but other types, so looking for a table called kv
// is not enough to recognise a store.
std::string wrongColumns(const test::TempDir& dir) {
    return sqliteWith(
        dir, "CREATE TABLE kv (key INTEGER PRIMARY KEY, value TEXT); INSERT INTO kv VALUES (1, 'x')");
}

// Our own table with a trigger that refuses every save.
std::string triggerOnKv(const test::TempDir& dir) {
    // Reading such a file raises no error; only an insert shows that it cannot be used, because
    // the trigger aborts it.
    return sqliteWith(dir,
                      "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
                      "CREATE TRIGGER no AFTER INSERT ON kv BEGIN SELECT RAISE(ABORT, 'no'); END");
}
// A store whose header names a schema format SQLite does not know: it reports "unsupported file
// format", an error that is no corruption code but still the file's own fault.
std::string unknownSchemaFormat(const test::TempDir& dir) {
    std::string bytes = validStoreBytes(dir, 10);
    bytes[47] = 9; // schema format number, bytes 44 to 47, big-endian
    return bytes;
}

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreDamagedFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(StoreDamagedFile, IsKeptAsideWithItsBytesAndAFreshStoreStarts) {
    test::TempDir dir;
    Clock::pin(1700000000); // 2023-11-14 local, whatever the zone: only the shape matters
    const std::string path = dir.file("progress.db");
    const std::string bytes = GetParam().make(dir);
    writeBytes(path, bytes);

    test::LogCapture log;
    Store s;
    ASSERT_TRUE(s.open(path));
    Clock::unpin();
    const auto aside = filesStartingWith(dir.path(), "progress.db.damaged-");
    ASSERT_EQ(1u, aside.size());
    // Compared inside EXPECT_TRUE so that a mismatch reports the two sizes instead of printing
    // binary data.
    EXPECT_TRUE(bytes == readBytes(aside[0]))
        << "kept copy differs: " << readBytes(aside[0]).size() << " bytes instead of " << bytes.size();
    // 9 is the length of ".damaged-", so what remains is the time stamp: 8 digits, a dash at index
    // 8 and 6 digits, 15 characters in all.
    const std::string stamp = aside[0].substr(aside[0].find(".damaged-") + 9);
    EXPECT_EQ(15u, stamp.size()) << stamp; // YYYYMMDD-HHMMSS
    EXPECT_EQ('-', stamp[8]);
    EXPECT_EQ(1, log.countAt(LogLevel::Error));
    EXPECT_TRUE(log.contains(path));
    EXPECT_TRUE(log.contains(aside[0]));

    EXPECT_TRUE(s.all().empty());
    s.setInt("HeartCount", 3);
    // The fresh store has to be a proper one on disk, so its value is read again after a close and
    // a second open.
    s.close();
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(3, s.getInt("HeartCount"));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, StoreDamagedFile,
    ::testing::Values(DamageCase{"RandomBytes", randomBytes}, DamageCase{"ShortText", shortText},
                      DamageCase{"TruncatedStore", truncatedStore}, DamageCase{"HeaderOnly", headerOnly},
                      DamageCase{"OtherTables", otherTables}, DamageCase{"WrongColumns", wrongColumns},
                      DamageCase{"TriggerOnKv", triggerOnKv},
                      DamageCase{"UnknownSchemaFormat", unknownSchemaFormat}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged store whose last saves sit in its write-ahead log: both files are kept byte for byte.
// A checking connection that folded the log into the file on closing would change the one and
// lose the other.
std::pair<std::string, std::string> foreignStoreWithLog(const test::TempDir& dir, bool truncate) {
    const std::string path = dir.file("foreign-wal.db");
    sqlite3* db = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &db));
    // Normally the last connection to close copies the log into the file and deletes it. This
    // switch leaves the log in place for the copy below.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(db,
                                      "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                                      "CREATE TABLE kv (key INTEGER PRIMARY KEY, value TEXT);",
                                      nullptr, nullptr, nullptr));
    // Each insert commits by itself and appends at least one frame holding a whole page. With
    // automatic checkpoints off nothing moves to the main file, so the log grows far past the
    // 10000 bytes the test asks for.
    for (int i = 0; i < 200; ++i) {
        const std::string sql =
            "INSERT INTO kv VALUES (" + std::to_string(i) + ", '" + std::string(100, 'v') + "')";
        EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr));
    }
    sqlite3_close(db);
    std::string bytes = readBytes(path);
    if (truncate) {
        // The extra 7 bytes keep the cut off any page boundary; a file of 4096 bytes, for example,
        // is cut to 2055.
        bytes.resize(bytes.size() / 2 + 7);
    }
    return {bytes, readBytes(path + "-wal")};
}

TEST(Store, ADamagedStoreIsKeptAsideWithItsWriteAheadLogByteForByte) {
    // With false the file is intact but its table has the wrong column types; with true it is cut
    // off as well. The log is whole in both rounds.
    for (const bool truncate : {false, true}) {
        test::TempDir dir;
        const auto [bytes, wal] = foreignStoreWithLog(dir, truncate);
        ASSERT_GT(wal.size(), 10000u) << "the log must hold real frames, or this proves nothing";
        const std::string path = dir.file("progress.db");
        writeBytes(path, bytes);
        writeBytes(path + "-wal", wal);
        test::LogCapture log;
        Store s;
        ASSERT_TRUE(s.open(path));
        const auto aside = filesStartingWith(dir.path(), "progress.db.damaged-");
        ASSERT_EQ(2u, aside.size()) << "the file and its log";
        // The log's name is the kept file's name plus "-wal", and a string sorts before any longer
        // one that begins with it, so the smallest name is the main file.
        const std::string kept = *std::min_element(aside.begin(), aside.end());
        EXPECT_TRUE(bytes == readBytes(kept)) << "kept file differs (truncated: " << truncate << ")";
        EXPECT_TRUE(wal == readBytes(kept + "-wal")) << "kept log differs (truncated: " << truncate << ")";
        EXPECT_TRUE(s.all().empty());
    }
}

// A damaged store (another program's database) left mid-transaction with its rollback journal: the
// checking connection plays the journal back into the file as it reads, so what is kept aside must
// be the two files as they were before it opened.
std::pair<std::string, std::string> foreignStoreWithHotJournal(const test::TempDir& dir) {
    const std::string path = dir.file("foreign-journal.db");
    sqlite3* db = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &db));
    // With a cache of one page, SQLite has to write changed pages into the file before the
    // transaction ends, and the journal must hold the old pages before that. The BEGIN is left
    // open on purpose.
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(db,
                                      "PRAGMA journal_mode=DELETE; CREATE TABLE other (x);"
                                      "INSERT INTO other VALUES (randomblob(20000)); PRAGMA cache_size=1;"
                                      "BEGIN; UPDATE other SET x = randomblob(30000);",
                                      nullptr, nullptr, nullptr));
    // These inserts belong to the open transaction. Their 40 times 5000 bytes cannot stay in the
    // cache, so the file on disk really is half written.
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(SQLITE_OK,
                  sqlite3_exec(db, "INSERT INTO other VALUES (randomblob(5000))", nullptr, nullptr, nullptr));
    }
    // What a program killed here would leave: the file half written, the journal to undo it.
    std::pair<std::string, std::string> left = {readBytes(path), readBytes(path + "-journal")};
    // Must come after both files were read: the rollback restores the old pages and removes the
    // journal.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return left;
}

TEST(Store, ADamagedStoreIsKeptAsideWithItsRollbackJournalByteForByte) {
    test::TempDir dir;
    const auto [bytes, journal] = foreignStoreWithHotJournal(dir);
    ASSERT_GT(journal.size(), 10000u) << "the journal must hold real pages, or this proves nothing";
    const std::string path = dir.file("progress.db");
    writeBytes(path, bytes);
    writeBytes(path + "-journal", journal);
    test::LogCapture log;
    Store s;
    ASSERT_TRUE(s.open(path));
    const auto aside = filesStartingWith(dir.path(), "progress.db.damaged-");
    ASSERT_EQ(2u, aside.size()) << "the file and its journal";
    const std::string kept = *std::min_element(aside.begin(), aside.end());
    EXPECT_TRUE(bytes == readBytes(kept)) << "kept file differs";
    EXPECT_TRUE(journal == readBytes(kept + "-journal")) << "kept journal differs";
    struct stat st {};
    ASSERT_EQ(0, ::stat(kept.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);
    // A journal left at this name would belong to the fresh store in SQLite's eyes, and could be
    // played back into it.
    EXPECT_FALSE(fs::exists(path + "-journal"));
    EXPECT_TRUE(s.all().empty());
    s.setInt("HeartCount", 2);
    EXPECT_EQ(2, s.getInt("HeartCount"));
}

// The log or journal may be the only trace of earlier saves, so it is kept even when the store
// itself is missing or has no bytes.
TEST(Store, AWriteAheadLogOrJournalWithNoStoreBesideItIsKeptAside) {
    for (const std::string suffix : {"-wal", "-journal"}) {
        for (const bool emptyStore : {false, true}) {
            SCOPED_TRACE(suffix + (emptyStore ? " beside an empty file" : " alone"));
            test::TempDir dir;
            const auto [bytes, wal] = foreignStoreWithLog(dir, false);
            const std::string path = dir.file("progress.db");
            // The same log bytes serve for both suffixes; the test asks only that they are kept
            // unchanged under a name with the same ending.
            writeBytes(path + suffix, wal);
            if (emptyStore) {
                writeBytes(path, "");
            }
            test::LogCapture log;
            Store s;
            ASSERT_TRUE(s.open(path));
            const auto aside = filesStartingWith(dir.path(), "progress.db.damaged-");
            // Just one file is set aside: the empty store beside the log holds nothing worth
            // keeping.
            ASSERT_EQ(1u, aside.size());
            EXPECT_EQ(suffix, aside[0].substr(aside[0].size() - suffix.size()));
            EXPECT_TRUE(wal == readBytes(aside[0]));
            EXPECT_EQ(1, log.countAt(LogLevel::Error));
            EXPECT_TRUE(log.contains(aside[0]));
            s.setInt("HeartCount", 3);
            EXPECT_EQ(3, s.getInt("HeartCount"));
        }
    }
}

TEST(Store, KeptAsideCopiesAreOwnerOnly) {
    test::TempDir dir;
    const auto [bytes, wal] = foreignStoreWithLog(dir, true);
    const std::string path = dir.file("progress.db");
    writeBytes(path, bytes);
    writeBytes(path + "-wal", wal);
    ::chmod(path.c_str(), 0666);
    ::chmod((path + "-wal").c_str(), 0644);
    test::LogCapture log;
    Store s;
    ASSERT_TRUE(s.open(path));
    // Covers the kept file and its log. Both were readable by others before, with 0666 and 0644,
    // and must not carry those modes over to the copies.
    for (const std::string& kept : filesStartingWith(dir.path(), "progress.db.damaged-")) {
        struct stat st {};
        ASSERT_EQ(0, ::stat(kept.c_str(), &st));
        EXPECT_EQ(0600u, st.st_mode & 0777) << kept;
    }
}

// A store the game may read but not write would lose every save: it is refused, and says which
// of the file and its folder to mend. Root writes anything, so the open runs as nobody when the
// test runs as root.
TEST(Store, AReadOnlyStoreIsRefusedWithItsReason) {
    struct Case {
        mode_t file, folder;
        const char* reason;
    };
    // When file and folder are both read-only, the file is the one named. The folder modes keep
    // read and search rights for others, so an unprivileged user can still reach the file.
    for (const Case& c : {Case{0444, 0755, "it is read-only"}, Case{0666, 0555, "its folder is read-only"},
                          Case{0444, 0555, "it is read-only"}}) {
        SCOPED_TRACE(c.reason);
        test::TempDir dir;
        const std::string path = dir.file("progress.db");
        {
            Store s;
            ASSERT_TRUE(s.open(path));
            s.setInt("HeartCount", 4);
        }
        ::chmod(path.c_str(), c.file);
        ::chmod(dir.path().c_str(), c.folder);
        // The open runs in a child because giving up root cannot be undone, and the parent still
        // has to restore the modes and reopen the store.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group goes first: once the user is no longer root, the process may not change
            // its group.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                ::_exit(3);
            }
            test::LogCapture log;
            Store s;
            const bool opened = s.open(path);
            // The reason has to stand at the start of openError, which may go on after it, and the
            // log must name the path.
            const bool said = s.openError().rfind(c.reason, 0) == 0 && log.contains(path);
            ::_exit(opened ? 4 : said ? 0 : 5);
        }
        int status = 0;
        ASSERT_EQ(child, ::waitpid(child, &status, 0));
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(0, WEXITSTATUS(status)) << "3: cannot drop root, 4: opened, 5: not the reason";
        ::chmod(dir.path().c_str(), 0700);
        // A refusal is not damage: the store stays under its own name, and its value can be read
        // once the modes are restored.
        EXPECT_TRUE(filesStartingWith(dir.path(), "progress.db.damaged-").empty());
        ::chmod(path.c_str(), 0600);
        Store s;
        ASSERT_TRUE(s.open(path));
        EXPECT_EQ(4, s.getInt("HeartCount"));
    }
}

TEST(Store, AFolderWhereTheStoreShouldBeIsNamedAsOne) {
    test::TempDir dir;
    fs::create_directories(dir.file("progress.db"));
    test::LogCapture log;
    Store s;
    EXPECT_FALSE(s.open(dir.file("progress.db")));
    EXPECT_EQ("it is a folder, not a file", s.openError());
}

// SQLite treats a file of no bytes as a new database, so there is nothing to set aside and no
// error to log.
TEST(Store, EmptyFileBecomesTheStoreWithoutComplaint) {
    test::TempDir dir;
    const std::string path = dir.file("progress.db");
    writeBytes(path, "");
    test::LogCapture log;
    Store s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(0, log.countAt(LogLevel::Error));
    EXPECT_TRUE(filesStartingWith(dir.path(), "progress.db.damaged-").empty());
    s.setInt("a", 1);
    EXPECT_EQ(1, s.getInt("a"));
}

TEST(Store, SecondDamageInTheSameSecondKeepsBothCopies) {
    test::TempDir dir;
    test::LogCapture log;
    // With the clock standing still both copies get the same time stamp, so the second needs a
    // different name or it would replace the first.
    Clock::pin(1700000000);
    const std::string path = dir.file("progress.db");
    Store s;
    writeBytes(path, "first garbage");
    ASSERT_TRUE(s.open(path));
    s.close();
    writeBytes(path, "second garbage");
    ASSERT_TRUE(s.open(path));
    Clock::unpin();
    auto aside = filesStartingWith(dir.path(), "progress.db.damaged-");
    ASSERT_EQ(2u, aside.size());
    // The names must also sort in the order of the damage, the first copy before the second.
    std::sort(aside.begin(), aside.end());
    EXPECT_EQ("first garbage", readBytes(aside[0]));
    EXPECT_EQ("second garbage", readBytes(aside[1]));
}

// Another copy of the game holding the file is not damage: nothing is moved, nothing is lost.
TEST(Store, LockedByAnotherProgramIsLeftAlone) {
    test::TempDir dir;
    const std::string path = dir.file("progress.db");
    {
        Store s;
        ASSERT_TRUE(s.open(path));
        s.setInt("HeartCount", 4);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &other));
    // In this locking mode SQLite does not give the lock back at COMMIT but holds it until the
    // connection closes, so the file stays locked with no transaction open.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;",
                                      nullptr, nullptr, nullptr));
    test::LogCapture log;
    Store s;
    EXPECT_FALSE(s.open(path));
    EXPECT_EQ(1, log.countAt(LogLevel::Error));
    EXPECT_TRUE(filesStartingWith(dir.path(), "progress.db.damaged-").empty());
    sqlite3_close(other);
    // The same Store object can be opened after its failed attempt, as soon as the other
    // connection is gone, and the earlier value is still there.
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(4, s.getInt("HeartCount"));
}

TEST(Store, UnopenablePathFailsWithoutMovingAnything) {
    test::TempDir dir;
    fs::create_directories(dir.file("progress.db"));
    test::LogCapture log;
    Store s;
    // A failed open leaves the Store closed, the folder in its place and a single error in the
    // log.
    EXPECT_FALSE(s.open(dir.file("progress.db")));
    EXPECT_FALSE(s.isOpen());
    EXPECT_TRUE(fs::is_directory(dir.file("progress.db")));
    EXPECT_TRUE(filesStartingWith(dir.path(), "progress.db.damaged-").empty());
    EXPECT_EQ(1, log.countAt(LogLevel::Error));
}

} // namespace
} // namespace fb::engine
