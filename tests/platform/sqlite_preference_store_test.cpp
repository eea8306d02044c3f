/*
 * Tests a SQLite-backed preference store on real files in a temporary folder: round trips, damaged
 * and hostile databases, missing write access, a lock held elsewhere, and kills in the middle of a
 * flush. A test prepares the file through the store, raw SQLite calls or byte edits, then opens a
 * store on the same folder and checks values, warnings and files moved aside. Work that needs file
 * permissions or a sudden death runs in a forked child. The child has its own copy of memory, so
 * its results come back only through a pipe, its exit status or the files it leaves.
 */
#include "platform/log.h"
#include "platform/sqlite_preference_store.h"
#include "temp_folder.h"
#include "warning_counter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <thread>

using ::testing::ElementsAre;

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string instead of a failure. Binary mode keeps the
// bytes exact for the comparisons with files moved aside.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. Empty `bytes` still creates the file, with length zero, which is
// what the empty-file test starts from.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

fs::path DbPath(const fs::path& folder) { return folder / SqlitePreferenceStore::FILE_NAME; }

// Files the store moved aside, without their journals.
std::vector<fs::path> MovedAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A write-ahead log moved along with its database shares the prefix. Without the "-wal"
        // test one move could count as two, and the checks for exactly one file would fail.
        if (name.starts_with("prefs.sqlite.damaged-") && !name.ends_with("-wal")) found.push_back(entry.path());
    }
    return found;
}

// Opens the database file directly, outside the store.
class RawDb {
public:
    // sqlite3_open creates a missing file, which the ForeignDatabase case relies on to make its
    // database from nothing. The handle lives as long as the object, so callers end its scope
    // before they read the file's bytes.
    explicit RawDb(const fs::path& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK); }
    ~RawDb() { sqlite3_close(db); }
    // The object owns its handle; a copy would close the same handle a second time.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // sqlite3_exec runs several statements split by semicolons, so one string can both create a
    // table and fill it, as the Rebuild cases do.
    void Exec(const char* sql) { EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

    // "type:value" of the row under `key`, or nothing.
    std::optional<std::string> Row(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        // typeof gives the storage class, which tells the number 1 from the text "1": the first
        // reads "integer:1", the second "text:1". Preparing fails if the table is absent, so a
        // lookup also checks that prefs exists.
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT typeof(value), value FROM prefs WHERE key = ?1", -1, &statement,
                                     nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::string> row;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement and is gone after sqlite3_finalize, so it is
            // copied into `row` first.
            row = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + ":" +
                  reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        }
        sqlite3_finalize(statement);
        return row;
    }

private:
    sqlite3* db = nullptr;
};

// Gives each test its own folder and warning counter. The members are public because the
// DamagedFile makers, which are lambdas outside the class, call WriteBigDatabase through a
// reference to the fixture. Open returns an owning pointer, so a test closes a store by ending its
// scope or by assigning another one.
class SqliteStoreTest : public ::testing::Test {
public:
    TempFolder folder;
    WarningCounter warnings;

    std::unique_ptr<SqlitePreferenceStore> Open() { return std::make_unique<SqlitePreferenceStore>(folder.Path()); }

    // A database with enough rows to span many pages.
    void WriteBigDatabase() {
        auto store = Open();
        // 400 values of 300 characters make 120,000 bytes, about 30 pages of 4096. The letter
        // follows from the key, so any record that survives damage can be checked alone: key27
        // holds 300 times 'b', since 27 % 26 is 1.
        for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(300, 'a' + i % 26));
        ASSERT_TRUE(store->Flush());
    }
};

TEST_F(SqliteStoreTest, ValuesSurviveClosingAndReopening) {
    {
        // The inner scope destroys this store, so the one opened after it can know the values only
        // from disk.
        auto store = Open();
        ASSERT_TRUE(store->IsOpen());
        store->SetInt("RightHanded", 0);
        store->SetInt("lastPuzzleId", -123456789);
        store->SetString("gs", "packed;state\nline");
        store->SetString("number-as-text", "12");
        store->SetInt("gone", 1);
        ASSERT_TRUE(store->Flush());
        // "gone" was flushed first, so this deletion has to remove a stored row and not merely
        // cancel a pending change. "RightHanded" likewise replaces a row that is already stored.
        store->DeleteKey("gone");
        store->SetInt("RightHanded", 1);
        ASSERT_TRUE(store->Flush());
    }
    auto store = Open();
    // Keys come back sorted by byte value, which puts the capital R before the lower-case names.
    EXPECT_THAT(store->Keys(), ElementsAre("RightHanded", "gs", "lastPuzzleId", "number-as-text"));
    EXPECT_EQ(store->GetInt("RightHanded"), 1);
    EXPECT_EQ(store->GetInt("lastPuzzleId"), -123456789);
    EXPECT_EQ(store->GetString("gs"), "packed;state\nline");
    // The stored type counts, not the look of the value: the text "12" is no integer, so GetInt
    // returns the fallback -1 while GetString still finds it.
    EXPECT_EQ(store->GetInt("number-as-text", -1), -1);
    EXPECT_EQ(store->GetString("number-as-text"), "12");
    EXPECT_EQ(warnings.count, 0);
}

TEST_F(SqliteStoreTest, ChangesReachTheFileOnlyOnFlushAndOnlyTheChangedKeys) {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetString("b", "one");
    {
        // Read through a second connection while the store is still open. The lookup needs the
        // prefs table, so opening the store must have created it before anything was flushed.
        RawDb raw(DbPath(folder.Path()));
        EXPECT_EQ(raw.Row("a"), std::nullopt);
    }
    ASSERT_TRUE(store->Flush());
    {
        RawDb raw(DbPath(folder.Path()));
        EXPECT_EQ(raw.Row("a"), "integer:1");
        EXPECT_EQ(raw.Row("b"), "text:one");
        // Someone else changes "b"; a flush of "a" alone must leave that row alone.
        raw.Exec("UPDATE prefs SET value = 'outside' WHERE key = 'b'");
    }
    store->SetInt("a", 2);
    ASSERT_TRUE(store->Flush());
    RawDb raw(DbPath(folder.Path()));
    EXPECT_EQ(raw.Row("a"), "integer:2");
    EXPECT_EQ(raw.Row("b"), "text:outside");
}

// SQLite takes a file of length zero for a new database, so this must not count as damage: no
// warning and nothing moved aside.
TEST_F(SqliteStoreTest, AnEmptyFileIsANewDatabase) {
    WriteBytes(DbPath(folder.Path()), "");
    auto store = Open();
    EXPECT_TRUE(store->IsOpen());
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Flush());
    EXPECT_TRUE(MovedAside(folder.Path()).empty());
    EXPECT_EQ(warnings.count, 0);
}

// A file that cannot serve as the store, made by each case in the data folder.
struct DamagedFile {
    const char* name;
    // Receives the fixture so that a case can first write a real database through WriteBigDatabase
    // and then damage it.
    std::function<void(SqliteStoreTest&, const fs::path& db)> make;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
    // otherwise dump the bytes of the struct.
    friend void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }
};

class SqliteDamagedFileTest : public SqliteStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

// The player's file is never lost: it is kept byte for byte beside a fresh, working store.
TEST_P(SqliteDamagedFileTest, IsMovedAsideAndWhatStillReadsGoesOnInAFreshFile) {
    const fs::path db = DbPath(folder.Path());
    GetParam().make(*this, db);
    // An ASSERT inside the maker returns only from the maker. This check stops the test as well,
    // so it does not go on with a file that was not prepared.
    ASSERT_FALSE(HasFatalFailure());
    const std::string original = ReadBytes(db);
    // Counted after the maker has run, because the maker may itself open a store; only warnings
    // from the open below matter.
    const int warningsBefore = warnings.count;

    auto store = Open();
    EXPECT_GT(warnings.count, warningsBefore);
    // Only records exactly as they were written (WriteBigDatabase's) are kept.
    const std::vector<std::string> salvaged = store->Keys();
    for (const std::string& key : salvaged) {
        // Skips the three letters of "key": key17 gives 17, and 'a' + 17 is 'r', so its value must
        // be 300 times 'r'. A salvaged key without a number makes stoi throw, which fails the
        // test.
        const int i = std::stoi(key.substr(3));
        EXPECT_EQ(store->GetString(key), std::string(300, static_cast<char>('a' + i % 26))) << key;
    }
    // Only this case must yield records, because it leaves most pages of a large database intact.
    // The others may end with an empty store.
    if (std::string_view(GetParam().name) == "OverwrittenPages") {
        EXPECT_FALSE(salvaged.empty()) << "nothing salvaged";
    }
    const auto moved = MovedAside(folder.Path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(ReadBytes(moved[0]) == original) << "the file moved aside differs from the original";
    EXPECT_EQ(store->TakeMovedAside(), moved[0].filename().string()) << "the copy is named for the player";

    store->SetInt("a", 7);
    EXPECT_TRUE(store->Flush());
    // The new store is built before the assignment destroys the old one, so both have the file
    // open for a moment. The one added key is "a", which cannot clash with salvaged names, as
    // those begin with "key".
    store = Open();
    EXPECT_EQ(store->Keys().size(), salvaged.size() + 1);
    EXPECT_EQ(store->GetInt("a"), 7);
}

// A file of the game's that opens and reads but refuses or damages what is written: it is
// detected before the first write, kept as it was, and every record goes on in a fresh file.
struct HostileFile {
    const char* name;
    // Changes the game's database (closed) at `db`.
    std::function<void(const fs::path& db)> make;
};

void PrintTo(const HostileFile& c, std::ostream* os) { *os << c.name; }

class SqliteHostileFileTest : public SqliteStoreTest, public ::testing::WithParamInterface<HostileFile> {};

// Sets the byte at the zero-based `offset` to `value`, whatever it held. A file too short fails
// the ASSERT, which leaves this function and is caught by the caller's HasFatalFailure check.
void FlipByte(const fs::path& db, size_t offset, unsigned char value) {
    std::string bytes = ReadBytes(db);
    ASSERT_GT(bytes.size(), offset);
    bytes[offset] = static_cast<char>(value);
    WriteBytes(db, bytes);
}

// The game's schema replaced by `sql` (run in one transaction), keeping the rows.
void Rebuild(const fs::path& db, const char* sql) {
    RawDb raw(db);
    raw.Exec("BEGIN");
    // Renaming frees the name prefs for the new schema while the rows stay at hand for `sql` to
    // copy. The old table can be dropped only after that copy.
    raw.Exec("ALTER TABLE prefs RENAME TO old_prefs");
    raw.Exec(sql);
    raw.Exec("DROP TABLE old_prefs");
    raw.Exec("COMMIT");
    // Moves the rebuilt pages from the write-ahead log into the main file and empties the log, so
    // the bytes the test reads next already hold the new schema.
    raw.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

TEST_P(SqliteHostileFileTest, IsKeptAsItWasAndTheSaveGoesOnInAFreshFile) {
    {
        auto store = Open();
        store->SetString("gs", "progress");
        store->SetString("s11", "puzzle");
        // Forty values of 400 bytes fill about four pages. They are flushed before being deleted,
        // since only rows that reached the file leave free pages behind, and the FreelistTrunkByte
        // case needs a free list to damage.
        for (int i = 0; i < 40; ++i) store->SetString("filler" + std::to_string(i), std::string(400, 'f'));
        ASSERT_TRUE(store->Flush());
        for (int i = 0; i < 40; ++i) store->DeleteKey("filler" + std::to_string(i));  // free pages
        ASSERT_TRUE(store->Flush());
    }
    const fs::path db = DbPath(folder.Path());
    GetParam().make(db);
    ASSERT_FALSE(HasFatalFailure());
    const std::string original = ReadBytes(db);

    auto store = Open();
    // The file still opens and reads at this point. What makes it hostile shows only on writing,
    // so the change to the existing key "s11" and the flush below are the real trial.
    EXPECT_EQ(store->GetString("gs"), "progress");
    store->SetString("s11", "a move later");
    ASSERT_TRUE(store->Flush()) << "the save failed on a file that opened";
    const auto moved = MovedAside(folder.Path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(ReadBytes(moved[0]) == original) << "the file kept aside differs from what was there";
    EXPECT_EQ(store->TakeMovedAside(), moved[0].filename().string());

    store = Open();
    EXPECT_EQ(store->GetString("gs"), "progress");
    EXPECT_EQ(store->GetString("s11"), "a move later");
    EXPECT_TRUE(MovedAside(folder.Path()).size() == 1u) << "the fresh file was moved aside again";
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteHostileFileTest,
    ::testing::Values(
        HostileFile{"CheckConstraint",
                    [](const fs::path& db) {
                        // Both stored values satisfy the check, "progress" with 8 characters and
                        // "puzzle" with 6, so the copy succeeds. The test's later value "a move
                        // later" has 12 and would be refused.
                        Rebuild(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL "
                                    "CHECK (length(value) < 9)); INSERT INTO prefs SELECT * FROM old_prefs");
                    }},
        HostileFile{"Trigger",
                    [](const fs::path& db) {
                        RawDb raw(db);
                        // Reading and inserting still work; only an update of an existing row
                        // aborts, which is why the test changes a key that is already stored.
                        raw.Exec("CREATE TRIGGER no_updates BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
                    }},
        HostileFile{"NoPrimaryKey",
                    [](const fs::path& db) {
                        // Without the primary key nothing stops two rows from having the same key,
                        // and there is no unique index for a write to rely on.
                        Rebuild(db, "CREATE TABLE prefs (key TEXT, value); INSERT INTO prefs SELECT * FROM old_prefs");
                    }},
        HostileFile{"View",
                    [](const fs::path& db) {
                        // A view answers the same SELECT as the table did, but SQLite refuses to
                        // write to a view that has no INSTEAD OF trigger.
                        Rebuild(db, "CREATE TABLE data (key TEXT, value); INSERT INTO data SELECT * FROM old_prefs;"
                                    "CREATE VIEW prefs AS SELECT key, value FROM data");
                    }},
        HostileFile{"WriteVersionByte", [](const fs::path& db) { FlipByte(db, 18, 3); }},
        HostileFile{"FreelistTrunkByte", [](const fs::path& db) { FlipByte(db, 35, 0x7f); }},
        HostileFile{"KeyIndexPageDamaged",
                    [](const fs::path& db) {
                        // A scan of the table never reads the key's index; a save does.
                        sqlite3* raw = nullptr;
                        ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
                        sqlite3_stmt* query = nullptr;
                        // SQLite gives this name to the index it creates by itself for the table's
                        // text primary key. Its root page differs with the file's history, so it
                        // is looked up and not assumed.
                        sqlite3_prepare_v2(raw, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'",
                                           -1, &query, nullptr);
                        ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
                        const int64_t page = sqlite3_column_int64(query, 0);
                        sqlite3_finalize(query);
                        sqlite3_close(raw);
                        std::string bytes = ReadBytes(db);
                        // Page numbers start at 1, so page 3 begins at byte 8192. The offset takes
                        // pages to be 4096 bytes long, and the next check keeps the overwritten
                        // range inside the file.
                        const size_t from = static_cast<size_t>(page - 1) * 4096;
                        ASSERT_GE(bytes.size(), from + 4096);
                        for (size_t i = from; i < from + 4096; ++i) bytes[i] = static_cast<char>(0xA5);
                        WriteBytes(db, bytes);
                    }}),
    [](const ::testing::TestParamInfo<HostileFile>& paramInfo) { return std::string(paramInfo.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteDamagedFileTest,
    ::testing::Values(
        DamagedFile{"PlainText",
                    [](SqliteStoreTest&, const fs::path& db) {
                        std::string text;
                        for (int i = 0; i < 300; ++i) text += "this is not a database\n";
                        WriteBytes(db, text);
                    }},
        DamagedFile{"SqliteHeaderThenNoise",
                    [](SqliteStoreTest&, const fs::path& db) {
                        // The explicit length keeps the zero byte that ends the 16-byte header;
                        // built from the bare literal, the string would stop after 15.
                        std::string bytes("SQLite format 3\0", 16);
                        // A fixed seed gives the same noise on each run, so a failure can be
                        // repeated.
                        std::mt19937 rng(7);
                        for (int i = 0; i < 8192; ++i) bytes += static_cast<char>(rng());
                        WriteBytes(db, bytes);
                    }},
        DamagedFile{"OverwrittenPages",
                    [](SqliteStoreTest& test, const fs::path& db) {
                        test.WriteBigDatabase();
                        std::string bytes = ReadBytes(db);
                        ASSERT_GT(bytes.size(), 8u * 4096u);
                        // Covers bytes 8192 to 24575, the third to sixth pages. The first page
                        // with the header and schema stays whole, and the size check above ensures
                        // that intact pages follow the damage.
                        for (size_t i = 2 * 4096; i < 6 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
                        WriteBytes(db, bytes);
                    }},
        DamagedFile{"Truncated",
                    [](SqliteStoreTest& test, const fs::path& db) {
                        test.WriteBigDatabase();
                        std::string bytes = ReadBytes(db);
                        // Keeps 12,288 bytes, three pages. The header remains readable while the
                        // table refers to pages that are no longer there.
                        WriteBytes(db, bytes.substr(0, 3 * 4096));
                    }},
        DamagedFile{"ForeignDatabase",
                    [](SqliteStoreTest&, const fs::path& db) {
                        // A sound SQLite database, but with no prefs table. It must be moved aside
                        // like a damaged one and not have the store's table added to it.
                        RawDb raw(db);
                        raw.Exec("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)");
                        raw.Exec("INSERT INTO notes (body) VALUES ('someone else''s data')");
                    }}),
    [](const ::testing::TestParamInfo<DamagedFile>& paramInfo) { return std::string(paramInfo.param.name); });

// ---- a folder the store may not write to ----

// Collects the failed checks of a child process as text.
struct Report {
    // One line for each failed check, so an empty string means success. A GoogleTest failure
    // recorded in the child would stay in the child's memory, which is why plain text is
    // collected.
    std::string failures;
    void Check(bool ok, const std::string& what) {
        if (!ok) failures += what + "\n";
    }
};

constexpr uid_t NOBODY = 65534;

// Runs `body` in a child process that is subject to file permissions: as root it switches to the
// unprivileged "nobody", who is given `folder`. Returns the failures it reported, or nothing when
// the switch was impossible.
std::optional<std::string> RunUnprivileged(const fs::path& folder, const std::function<void(Report&)>& body) {
    // Permission bits do not hold root back, so as root the read-only cases would test nothing
    // without a change of user. Any other user keeps its own id and needs no chown.
    const bool root = geteuid() == 0;
    if (root) {
        EXPECT_EQ(chown(folder.c_str(), NOBODY, NOBODY), 0);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            EXPECT_EQ(chown(entry.path().c_str(), NOBODY, NOBODY), 0);
        }
    }
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string result;
        // The group has to change first, because after setuid the process no longer has the right
        // to do it. The single byte 1 marks a switch that failed, so the parent can tell it from a
        // reported failure.
        if (root && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) {
            result = "\x01";
        } else {
            Report report;
            body(report);
            result = report.failures;
        }
        const ssize_t written = write(fds[1], result.data(), result.size());
        // Ends the child here, so that it neither goes on with the parent's remaining tests nor
        // runs exit handlers inherited from it. A short write turns into status 1, which the
        // parent reports.
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    // The parent must give up its copy of the write end; otherwise the read loop would wait for an
    // end of file that never comes.
    close(fds[1]);
    std::string result;
    char buffer[512];
    // Reads to the end before waiting. With waitpid first, a child whose report filled the pipe
    // would block in write while the parent waited for it.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // The added text also keeps a child that crashed from passing for one that could not switch
    // user, since the comparison below needs the marker byte alone.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result += "the child process ended abnormally\n";
    if (result == "\x01") return std::nullopt;
    return result;
}

// Mode 0555 still allows listing and opening, but no file can be created, renamed or removed in
// the folder. The mode of files inside is unchanged.
void MakeReadOnly(const fs::path& folder, bool readOnly) { chmod(folder.c_str(), readOnly ? 0555 : 0755); }

// This is a macro because GTEST_SKIP returns from the function it stands in, which must be the
// test itself. The do-while makes a call read as one statement.
#define RUN_UNPRIVILEGED(folder, body)                                                         \
    do {                                                                                       \
        const auto failures = RunUnprivileged(folder, body);                                   \
        if (!failures) GTEST_SKIP() << "cannot switch to an unprivileged user";                \
        EXPECT_EQ(*failures, "");                                                              \
    } while (false)

TEST_F(SqliteStoreTest, ReadOnlyEmptyFolderKeepsChangesUntilAFlushCanWrite) {
    RUN_UNPRIVILEGED(folder.Path(), [&](Report& report) {
        MakeReadOnly(folder.Path(), true);
        WarningCounter childWarnings;
        SqlitePreferenceStore store(folder.Path());
        report.Check(!store.IsOpen(), "opened in a read-only folder");
        report.Check(childWarnings.count > 0, "no warning for the failed open");
        store.SetInt("a", 5);
        // The failed open has already logged, so the count is taken again to show that the failed
        // flush warns on its own account.
        const int before = childWarnings.count;
        report.Check(!store.Flush(), "flush reported success in a read-only folder");
        report.Check(childWarnings.count > before, "no warning for the failed flush");
        report.Check(store.GetInt("a") == 5, "the pending change was lost");
        MakeReadOnly(folder.Path(), false);
        report.Check(store.Flush(), "flush did not retry once the folder became writable");
    });
    // The child's store is gone with its process, so this value can only come from the file the
    // retried flush wrote.
    EXPECT_EQ(Open()->GetInt("a"), 5);
}

TEST_F(SqliteStoreTest, ReadOnlyFolderStillShowsTheSavedValues) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetString("b", "old");
        ASSERT_TRUE(store->Flush());
    }
    // Read after the store above has closed, to be compared with the file once the flush has been
    // refused.
    const std::string saved = ReadBytes(DbPath(folder.Path()));
    RUN_UNPRIVILEGED(folder.Path(), [&](Report& report) {
        MakeReadOnly(folder.Path(), true);
        WarningCounter childWarnings;
        SqlitePreferenceStore store(folder.Path());
        report.Check(store.GetInt("a") == 1 && store.GetString("b") == "old", "saved values not readable");
        store.SetString("b", "new");
        report.Check(!store.Flush(), "flush reported success in a read-only folder");
        report.Check(childWarnings.count > 0, "no warning logged");
        report.Check(ReadBytes(DbPath(folder.Path())) == saved, "the file changed");
        MakeReadOnly(folder.Path(), false);
        // The same store object flushes again without a new SetString, so the refused change must
        // have stayed pending.
        report.Check(store.Flush(), "flush did not retry once the folder became writable");
    });
    auto store = Open();
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetString("b"), "new");
}

TEST_F(SqliteStoreTest, DamagedFileInAReadOnlyFolderIsLeftAlone) {
    const std::string garbage(5000, '\x7f');
    WriteBytes(DbPath(folder.Path()), garbage);
    RUN_UNPRIVILEGED(folder.Path(), [&](Report& report) {
        MakeReadOnly(folder.Path(), true);
        SqlitePreferenceStore store(folder.Path());
        report.Check(store.Keys().empty(), "values from a damaged file");
        store.SetInt("a", 1);
        report.Check(!store.Flush(), "flush reported success");
        report.Check(store.GetInt("a") == 1, "the pending change was lost");
    });
    // Moving the file aside takes a rename in the folder, which mode 0555 forbids. The store must
    // then leave the file where it is, neither overwriting it nor taking values from it.
    EXPECT_TRUE(ReadBytes(DbPath(folder.Path())) == garbage) << "the damaged file changed";
    EXPECT_TRUE(MovedAside(folder.Path()).empty());
}

// ---- a store that starts without write access ----

// Flushes `values` in a child process that then dies without closing the database, as a killed
// game does: what it wrote is still in the write-ahead log, not in the main file.
void FlushAndDie(const fs::path& folder, const std::vector<std::pair<std::string, std::string>>& values) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Held by a bare pointer that is not deleted, so no destructor closes the database and
        // folds the log into the main file. The parent's check that the "-wal" file is not empty
        // proves it.
        auto* store = new SqlitePreferenceStore(folder);  // never closed
        for (const auto& [key, value] : values) store->SetString(key, value);
        _exit(store->Flush() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(fs::file_size(DbPath(folder).string() + "-wal"), 0u) << "the values should be in the log";
}

TEST_F(SqliteStoreTest, AReadOnlyFolderIsReadThroughTheLogAndNothingReadIsOverwritten) {
    FlushAndDie(folder.Path(), {{"gs", "progress"}, {"s11", "puzzle"}});
    fs::remove(DbPath(folder.Path()).string() + "-shm");  // the index SQLite cannot make here
    const std::string mainFile = ReadBytes(DbPath(folder.Path()));
    RUN_UNPRIVILEGED(folder.Path(), [&](Report& report) {
        MakeReadOnly(folder.Path(), true);
        SqlitePreferenceStore store(folder.Path());
        // A store that is not open for writing can still hold values it has read, so IsOpen is
        // false here although both lookups below succeed.
        report.Check(!store.IsOpen(), "opened for writing in a read-only folder");
        report.Check(store.GetString("gs") == "progress", "the game state in the log was not read");
        report.Check(store.GetString("s11") == "puzzle", "the puzzle in the log was not read");
        store.SetString("s11", "a move later");
        report.Check(!store.Flush(), "flush reported success in a read-only folder");
        report.Check(ReadBytes(DbPath(folder.Path())) == mainFile, "the file changed");
        MakeReadOnly(folder.Path(), false);
        report.Check(store.Flush(), "flush did not retry once the folder became writable");
        // Both keys were read from the log at the start, so replacing "s11" is an ordinary change
        // and not a conflict with a value the session had not seen.
        report.Check(store.TakeKeptKeys().empty(), "values read at start counted as changed on disk");
    });
    auto store = Open();
    EXPECT_EQ(store->GetString("gs"), "progress");
    EXPECT_EQ(store->GetString("s11"), "a move later");
}

TEST_F(SqliteStoreTest, AFileThatCouldNotBeReadKeepsItsValuesOverTheSessionsDefaults) {
    {
        auto store = Open();
        store->SetString("gs", "progress");
        store->SetInt("hints", 12);
        ASSERT_TRUE(store->Flush());
    }
    RUN_UNPRIVILEGED(folder.Path(), [&](Report& report) {
        // Mode 0 shuts out even the owner, while the folder stays writable. Only the contents are
        // out of reach, and the store starts with no keys.
        chmod(DbPath(folder.Path()).c_str(), 0);
        SqlitePreferenceStore store(folder.Path());
        report.Check(store.Keys().empty(), "values from a file that cannot be read");
        // The session runs on defaults and saves them, with one key that is new.
        store.SetString("gs", "defaults");
        store.SetInt("hints", 0);
        store.SetInt("new", 3);
        report.Check(!store.Flush(), "flush reported success on an unreadable file");
        chmod(DbPath(folder.Path()).c_str(), 0600);
        report.Check(store.Flush(), "flush did not retry once the file could be read");
        // The flush succeeds although two of its three changes were held back: "gs" and "hints"
        // exist in the file with values the session has not read. "new" is not in the file, so it
        // is written.
        const std::vector<std::string> kept = store.TakeKeptKeys();
        report.Check(kept == std::vector<std::string>{"gs", "hints"}, "the kept keys were not named");
        // A key whose stored value the session has not read is not written over...
        store.SetInt("hints", 1);
        store.SetString("gs", "x");
        report.Check(store.GetString("gs") == "progress" && store.GetInt("hints") == 12,
                     "the stored values were not kept");
        // ...until the session has read it.
        store.SetString("gs", "played on");
        // The two lookups above count as reading, so "gs" may now be replaced. "hints" was read
        // too but not set again, and therefore stays 12.
        report.Check(store.Flush(), "flush after the reads failed");
    });
    auto store = Open();
    EXPECT_EQ(store->GetString("gs"), "played on");
    EXPECT_EQ(store->GetInt("hints"), 12);
    EXPECT_EQ(store->GetInt("new"), 3);
}

TEST_F(SqliteStoreTest, ALockHeldByAnotherProgramAtStartIsWaitedFor) {
    FlushAndDie(folder.Path(), {{"gs", "progress"}});
    // The child sends one byte through this pipe once it holds the lock. Without that signal the
    // store could open first and the test would pass without any waiting.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Another program holds the file for three seconds.
        sqlite3* db = nullptr;
        sqlite3_open(DbPath(folder.Path()).c_str(), &db);
        // The file uses a write-ahead log, where BEGIN EXCLUSIVE alone would still let others
        // read. Exclusive locking mode shuts them out too, and it keeps the lock past the COMMIT
        // until the process ends.
        sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs;", nullptr,
                     nullptr, nullptr);
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        std::this_thread::sleep_for(std::chrono::seconds(3));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // The constructor itself has to outlast the lock: nothing here retries, and IsOpen is checked
    // on this same object.
    SqlitePreferenceStore store(folder.Path());
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(store.IsOpen()) << "the store gave up before the lock was released";
    EXPECT_EQ(store.GetString("gs"), "progress");
    EXPECT_GE(warnings.count, 1) << "the wait is logged";
    close(ready[0]);
    close(ready[1]);
}

// ---- killed in the middle of a flush ----

constexpr int CRASH_KEYS = 6;

std::string CrashKey(int i) { return "k" + std::to_string(i); }

// The child: flushes one counter value into every key, then reports it through the pipe.
[[noreturn]] void FlushForever(const fs::path& folder, int reportFd) {
    SqlitePreferenceStore store(folder);
    // Counting goes on from what the last round left: if 41 is stored, the first flush writes 42.
    // Values therefore only grow from round to round, which the parent's bounds depend on.
    for (int32_t counter = store.GetInt(CrashKey(0)) + 1;; ++counter) {
        for (int i = 0; i < CRASH_KEYS; ++i) {
            // Even keys hold integers and odd keys text, so one flush covers both kinds of value.
            if (i % 2 == 0) {
                store.SetInt(CrashKey(i), counter);
            } else {
                store.SetString(CrashKey(i), std::to_string(counter));
            }
        }
        if (!store.Flush()) _exit(2);
        // Reported only after Flush has returned true, so a number in the pipe stands for a
        // finished flush. The next one starts after the report, which keeps the file at most one
        // ahead.
        if (write(reportFd, &counter, sizeof counter) != static_cast<ssize_t>(sizeof counter)) _exit(3);
    }
}

// False at the end of the pipe, once the writer is dead and its numbers are used up. A write this
// small is not split, so a counter arrives whole or not at all.
bool ReadCounter(int fd, int32_t& value) { return read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value); }

TEST(SqlitePreferenceStoreCrash, AKillNeverLeavesAHalfWrittenFlush) {
    TempFolder folder;
    std::mt19937 rng(20240607);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    constexpr int ROUNDS = 150;
    int32_t verified = 0;  // the value found after the previous round

    for (int round = 0; round < ROUNDS; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            FlushForever(folder.Path(), fds[1]);
        }
        close(fds[1]);
        // Most rounds wait for a first completed flush, so that the kill lands among flushes
        // however slow the machine is; every fourth round may also kill it while it starts.
        int32_t reported = 0;
        if (round % 4 != 0) ReadCounter(fds[0], reported);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // The child has no normal way out except its error exits 2 and 3, so anything but death by
        // signal means that a flush or a report failed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself in round " << round;
        // Numbers written before the kill stay in the pipe, so draining it afterwards finds the
        // last flush the child reported.
        for (int32_t value; ReadCounter(fds[0], value);) reported = value;
        close(fds[0]);

        SqlitePreferenceStore store(folder.Path());
        // A child killed before its first report leaves `reported` at 0, and then the value from
        // earlier rounds is the bound: with 40 verified, the floor stays 40.
        const int32_t floor = std::max(verified, reported);
        // A missing first key is acceptable only while no flush has been verified or reported, and
        // then the store must be wholly empty.
        if (!store.HasKey(CrashKey(0))) {
            ASSERT_EQ(floor, 0) << "round " << round << ": flushed values are gone";
            ASSERT_TRUE(store.Keys().empty()) << "round " << round << ": part of a flush was kept";
            continue;
        }
        const int32_t value = store.GetInt(CrashKey(0));
        for (int i = 1; i < CRASH_KEYS; ++i) {
            // Odd keys are parsed back from text. A missing key turns into -1, which differs from
            // any counter written and so shows up as a disagreement.
            const int32_t other = i % 2 == 0 ? store.GetInt(CrashKey(i), -1)
                                             : static_cast<int32_t>(std::stol(store.GetString(CrashKey(i), "-1")));
            ASSERT_EQ(other, value) << "round " << round << ": keys disagree";
        }
        // At least the last reported flush; at most the one that was under way.
        ASSERT_GE(value, floor) << "round " << round;
        // With 57 reported, both 57 and 58 pass: the kill may fall after flush 58 reached the file
        // but before its number was sent.
        ASSERT_LE(value, floor + 1) << "round " << round;
        verified = value;
    }
}

}  // namespace
