/*
 * Backs up and restores whole data folders and checks that a restore either replaces the records
 * exactly or leaves them as they were. FillDataFolder writes two variants that differ in values
 * and in keys, StoredRecords reads a folder back for comparison, and Cli runs the commands in
 * process. The last test starts the built program as a child instead, since it has to be killed
 * partway. The tests work in a folder of their own under the temporary directory, and the fixture
 * resets the process state before and after each.
 */
#include "cli.h"
#include "model/game_manager.h"
#include "model/packer.h"
#include "model/progress_backup.h"
#include "model/puzzle.h"
#include "platform/data_folder_lock.h"
#include "platform/sqlite_preference_store.h"
#include "progress/progress_restore.h"
#include "progress/statistics.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Records = std::vector<ProgressBackup::Record>;

struct CliRun {
    int code;
    std::string out, err;
};

// With the default empty input, a command that asks a question finds the end of the input at once,
// so restores run without an answer pass --yes.
CliRun Cli(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = RunCli(args, in, out, err);
    return {code, out.str(), err.str()};
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before a command opens it.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The store is a temporary too, so no connection of the test stays open while a command works on
// the folder.
Records StoredRecords(const fs::path& dir) { return ProgressBackup::Records(SqlitePreferenceStore(dir)); }

// A full player's data folder: 1,080 pyramid bricks, 10 daily puzzles, the custom, solver and
// plain slots, a game state with statistics, the options and the local profile. `variant`
// changes every record, and which keys there are.
void FillDataFolder(const fs::path& dir, int variant) {
    SqlitePreferenceStore store(dir);
    std::vector<std::string> samples;
    // Seven packed puzzles are made once and dealt out in turn by i % 7, which is much quicker
    // than making over a thousand. The numbers 1000 * variant + 17 * i differ between the
    // variants: for i = 1 they are 1017 and 2017.
    for (int i = 0; i < 7; ++i) {
        Puzzle p(static_cast<int32_t>(1000 * variant + 17 * i));
        p.secs = 60 * i + variant;
        samples.push_back(GameManager::packer().Pack(p.Pack()));
    }
    size_t i = 0;
    // The key number joins level, tower and brick: level 2, tower 3, brick 5 gives 10000 + 300 +
    // 5, so the key is s410305. In all that is 5 * 6 * 36 = 1080 keys.
    for (int level = 1; level <= 5; ++level)
        for (int tower = 1; tower <= 6; ++tower)
            for (int brick = 0; brick < 36; ++brick)
                store.SetString("s4" + std::to_string((level - 1) * 10000 + tower * 100 + brick), samples[i++ % 7]);
    for (int slot = 1; slot <= 10; ++slot) store.SetString("s3" + std::to_string(slot), samples[i++ % 7]);
    for (int slot = 0; slot <= 5; ++slot) store.SetString("s2" + std::to_string(slot), samples[i++ % 7]);
    // Variant 1 fills four of these slots and variant 2 three, so the folders differ in their
    // keys. With the 1080 bricks, 10 and 6 other slots and s1s, variant 1 holds 1101 saved
    // puzzles, the number the backup test expects.
    for (int slot = 1; slot <= 5 - variant; ++slot) store.SetString("s1" + std::to_string(slot), samples[i++ % 7]);
    store.SetString("s1s", samples[0]);

    // Variant 1 yields 6 solved and 4 stars, variant 2 yields 7 and 7, and both have 36 bricks.
    // The summaries checked below quote these figures, so a change here has to be carried over
    // there.
    const std::string stats = "0:0:9:" + std::to_string(5 + variant) + ":600:40:50:1766620800:20447,3:0:4:" +
                              std::to_string(3 * variant + 1) + ":300:40:50:1766620800:20447,4:0:36:36:900:20:25:0:0,";
    const std::string state = "1,1766620800\n" + std::to_string(variant) + "\n0;0;0\n" + stats + "\n20447\n\n2\n0\n";
    store.SetString(GameManager::STATE_KEY, GameManager::packer().Pack(state));
    store.SetInt("GamesProfile", 1);
    store.SetInt("TableNum", variant);
    // The two ends of the 32-bit range show that integers come through a backup without loss.
    store.SetInt("extremes", variant == 1 ? INT32_MIN : INT32_MAX);
    // The length is passed because a plain literal would end at the zero byte. Line breaks, bytes
    // above 127 and, in variant 2, an empty string must all survive a line-based file.
    store.SetString("odd text", variant == 1 ? std::string("line\nbreak \xc3\xa9 \x01\0end", 17) : "");
    // A restore from variant 1 has to remove this key, not just overwrite the keys that both have.
    if (variant == 2) store.SetInt("only in the second", 7);
    // A failed ASSERT leaves this function and not the calling test, and it needs the function to
    // return void.
    ASSERT_TRUE(store.Flush());
}

class ProgressBackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::ResetAll();
        root = fs::temp_directory_path() / ("numerella-backup-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        fs::remove_all(root);
        ProcessState::ResetAll();
    }
    // Finds the copies that a restore keeps of the data it replaces. An empty result shows that a
    // restore stopped before making one.
    std::vector<fs::path> BeforeRestoreFiles(const fs::path& dir) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().rfind("before-restore-", 0) == 0) found.push_back(entry.path());
        return found;
    }
    fs::path root;
};

TEST_F(ProgressBackupTest, RoundTripOfAFullDataFolderIsByteIdenticalInEveryRecord) {
    const fs::path a = root / "a", b = root / "b", file = root / "progress.numerella-backup";
    FillDataFolder(a, 1);
    FillDataFolder(b, 2);
    const Records before = StoredRecords(a), replaced = StoredRecords(b);
    // Makes sure that the folder was really filled, so that the later comparisons are not between
    // two empty lists.
    ASSERT_GT(before.size(), 1100u);

    const CliRun backup = Cli({"backup", "--data-dir", a.string(), "-o", file.string()});
    ASSERT_EQ(backup.code, 0) << backup.err;
    EXPECT_NE(backup.out.find("6 puzzles solved, 4 daily stars, 36 pyramid bricks, 1101 saved puzzles"),
              std::string::npos) << backup.out;

    // Asked first: what is there and what comes; "n" changes nothing.
    const CliRun declined = Cli({"restore", "--data-dir", b.string(), file.string()}, "n\n");
    EXPECT_EQ(declined.code, 1);
    EXPECT_NE(declined.out.find("This device now has 7 puzzles solved, 7 daily stars"), std::string::npos)
        << declined.out;
    EXPECT_NE(declined.out.find("The backup has 6 puzzles solved, 4 daily stars"), std::string::npos);
    EXPECT_NE(declined.out.find("Nothing was changed."), std::string::npos);
    EXPECT_EQ(StoredRecords(b), replaced);
    EXPECT_TRUE(BeforeRestoreFiles(b).empty());

    // The same command as before with the other answer, so the reply alone decides whether the
    // data is replaced.
    const CliRun restored = Cli({"restore", "--data-dir", b.string(), file.string()}, "y\n");
    ASSERT_EQ(restored.code, 0) << restored.err;
    // Equality covers removed keys as well: those that were in b alone must be gone.
    EXPECT_EQ(StoredRecords(b), before);

    // The data replaced was kept beside it, and restores to what it was.
    const auto kept = BeforeRestoreFiles(b);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(restored.out.find(kept[0].string()), std::string::npos) << restored.out;
    const auto keptContents = ProgressBackup::ReadFile(kept[0]);
    ASSERT_TRUE(keptContents.Ok()) << keptContents.problem;
    // The kept copy is read through the backup reader, which shows that it is a complete backup
    // file and not a raw copy of the database.
    EXPECT_EQ(keptContents.records, replaced);

    // The same data backs up to the same bytes.
    const fs::path again = root / "again.numerella-backup";
    // Folder b now holds the records of a, so equal bytes also mean that the file contains nothing
    // tied to the folder or the time of the backup.
    ASSERT_EQ(Cli({"backup", "--data-dir", b.string(), "-o", again.string()}).code, 0);
    EXPECT_EQ(ReadBytes(again), ReadBytes(file));
    // Only the backup itself is left in the folder: no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 4);
}

// One way to spoil a backup: make receives the good bytes and returns the bad ones, and reason is
// the text that the error message must contain.
struct BadFile {
    const char* name;
    std::function<std::string(const std::string&)> make;
    const char* reason;
};

// Changes a single bit and keeps the length: 'a' (0x61) becomes 'A' (0x41). The bytes come in by
// value, so the caller's copy stays whole; at must lie inside them.
std::string Flip(std::string bytes, size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    return bytes;
}

TEST_F(ProgressBackupTest, DamagedTruncatedForeignAndFutureFilesChangeNothing) {
    const fs::path a = root / "a", b = root / "b", good = root / "good";
    FillDataFolder(a, 1);
    FillDataFolder(b, 2);
    ASSERT_EQ(Cli({"backup", "--data-dir", a.string(), "-o", good.string()}).code, 0);
    const std::string bytes = ReadBytes(good);
    const Records replaced = StoredRecords(b);
    // Adding 1 steps over the line end, so this is the offset where the first line beginning with
    // "i " starts.
    const size_t firstRecord = bytes.find("\ni ") + 1;

    const std::vector<BadFile> cases = {
        {"a flipped bit in a record", [&](const std::string& s) { return Flip(s, s.size() / 2); }, "damaged"},
        {"a flipped bit in the digest", [&](const std::string& s) { return Flip(s, s.size() - 10); }, "damaged"},
        {"a changed record count", [&](const std::string& s) {
             std::string t = s;
             // The word and its blank take 8 characters, so this is the first digit of the count.
             // The count is a little over 1,100 and starts with 1, so a 9 is a real change.
             t[t.find("records ") + 8] = '9';
             return t;
         }, "damaged"},
        {"a record dropped", [&](const std::string& s) {
             std::string t = s;
             // Takes out one complete line with its line end, so the rest still looks well formed
             // and the loss must be found by the count or the digest.
             return t.erase(firstRecord, t.find('\n', firstRecord) + 1 - firstRecord);
         }, "damaged"},
        {"cut in half", [](const std::string& s) { return s.substr(0, s.size() / 2); }, "cut short"},
        {"its last byte missing", [](const std::string& s) { return s.substr(0, s.size() - 1); }, "cut short"},
        {"its digest line missing", [](const std::string& s) { return s.substr(0, s.rfind("sha256")); }, "cut short"},
        {"only its first line", [](const std::string& s) { return s.substr(0, s.find('\n') + 1); }, "cut short"},
        {"empty", [](const std::string&) { return std::string(); }, "not a Numerella progress backup"},
        {"a picture", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); },
         "not a Numerella progress backup"},
        {"the game's database", [&](const std::string&) { return ReadBytes(a / SqlitePreferenceStore::FILE_NAME); },
         "not a Numerella progress backup"},
        {"a newer format", [](const std::string& s) {
             std::string t = s;
             // The digest line is left as it was, so the message about a newer version has to win
             // over one about damage.
             return t.replace(t.find("format 1"), 8, "format 2");
         }, "newer version of the game"},
        {"an unreadable format", [](const std::string& s) {
             std::string t = s;
             return t.replace(t.find("format 1"), 8, "format x");
         }, "damaged"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = root / "bad";
        WriteBytes(file, c.make(bytes));
        // With --yes there is no question to stop at, so the refusal has to come from checking the
        // file.
        const CliRun r = Cli({"restore", "--data-dir", b.string(), "--yes", file.string()});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Nothing was changed."), std::string::npos) << r.err;
        // Checked after each case, so a file that changed something cannot hide behind the next
        // one.
        EXPECT_EQ(StoredRecords(b), replaced);
        EXPECT_TRUE(BeforeRestoreFiles(b).empty());
    }
    const CliRun missing = Cli({"restore", "--data-dir", b.string(), "--yes", (root / "missing").string()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("There is no backup file"), std::string::npos) << missing.err;
    EXPECT_EQ(StoredRecords(b), replaced);

    // Leaving out the file or the -o option is a usage error, code 2; a data folder or target
    // folder that does not exist is a failure at run time, code 1.
    EXPECT_EQ(Cli({"restore", "--data-dir", b.string()}).code, 2);
    EXPECT_EQ(Cli({"backup", "--data-dir", b.string()}).code, 2);
    EXPECT_EQ(Cli({"backup", "--data-dir", (root / "none").string(), "-o", (root / "x").string()}).code, 1);
    // A backup into a folder that does not exist fails and says so.
    const CliRun nowhere = Cli({"backup", "--data-dir", a.string(), "-o", (root / "no" / "such" / "x").string()});
    EXPECT_EQ(nowhere.code, 1);
    EXPECT_NE(nowhere.err.find("cannot create"), std::string::npos) << nowhere.err;
}

// While a game holds the data folder, neither command touches it.
TEST_F(ProgressBackupTest, BackupAndRestoreLeaveAFolderInUseAlone) {
    const fs::path a = root / "a", b = root / "b", good = root / "good", out = root / "out";
    FillDataFolder(a, 1);
    FillDataFolder(b, 2);
    ASSERT_EQ(Cli({"backup", "--data-dir", a.string(), "-o", good.string()}).code, 0);
    const Records before = StoredRecords(b);
    // Held until the end of the test. The commands run in this same process, so the lock has to
    // refuse a second holder there too, not just another program.
    const DataFolderLock game(b);
    ASSERT_EQ(game.State(), DataFolderLock::Result::Held);

    const CliRun backup = Cli({"backup", "--data-dir", b.string(), "-o", out.string()});
    EXPECT_EQ(backup.code, 1);
    EXPECT_NE(backup.err.find("the game is running with the data folder"), std::string::npos) << backup.err;
    // The refusal must come before the output file is created.
    EXPECT_FALSE(fs::exists(out));
    const CliRun restore = Cli({"restore", "--data-dir", b.string(), "--yes", good.string()});
    EXPECT_EQ(restore.code, 1);
    EXPECT_NE(restore.err.find("Nothing was changed."), std::string::npos) << restore.err;
    EXPECT_EQ(StoredRecords(b), before);
    EXPECT_TRUE(BeforeRestoreFiles(b).empty());
}

// The summary reads the game's statistics table and puts the game's own back as it was.
TEST_F(ProgressBackupTest, SummaryLeavesTheGamesOwnProgressAlone) {
    const fs::path a = root / "a";
    FillDataFolder(a, 1);
    GameManager::mode = GameManager::GameMode::Plain;
    Puzzle p(int32_t{3});
    // The 42 stands for the running game's own count. The folder's statistics give 6, so the two
    // cannot be confused if the summary forgot to put the table back.
    Statistics::GetTotals(p).numSolves = 42;
    const auto summary = ProgressSummary::Of(StoredRecords(a));
    EXPECT_EQ(summary.puzzlesSolved, 6);
    EXPECT_EQ(Statistics::TotalSolved(), 42);
    EXPECT_EQ(ProgressSummary::Of({}).Text(), "no readable progress, 0 saved puzzles");
}

// A restore killed at any moment leaves the old data or the new, whole: never a mix.
TEST_F(ProgressBackupTest, RestoreKilledMidwayLeavesOldOrNewDataWhole) {
    const fs::path pristine = root / "pristine", dir = root / "dir", file = root / "new";
    FillDataFolder(root / "new-data", 1);
    FillDataFolder(pristine, 2);
    ASSERT_EQ(Cli({"backup", "--data-dir", (root / "new-data").string(), "-o", file.string()}).code, 0);
    const Records oldRecords = StoredRecords(pristine), newRecords = StoredRecords(root / "new-data");
    ASSERT_NE(oldRecords, newRecords);

    // Starts each round from a fresh copy of the old data, so what one kill left behind cannot
    // affect the next.
    const auto reset = [&] {
        fs::remove_all(dir);
        fs::copy(pristine, dir, fs::copy_options::recursive);
    };
    // Runs the built program and returns its wait status, which is 0 for a normal exit with code
    // 0. A negative killAfter lets it finish. A separate process is needed because SIGKILL would
    // end the test as well.
    const auto run = [&](std::chrono::microseconds killAfter, std::vector<std::string> args) {
        const pid_t child = ::fork();
        if (child == 0) {
            const int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, 1);
            ::dup2(devNull, 2);
            // The pointers refer to the strings in args, the lambda's own copy, which lives until
            // execv replaces the process. The list must end with a null pointer.
            std::vector<char*> argv{const_cast<char*>(NUMERELLA_CLI_PATH)};
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(NUMERELLA_CLI_PATH, argv.data());
            ::_exit(127);
        }
        if (killAfter.count() >= 0) {
            // The time runs from the fork, so starting the program is part of it. If the child has
            // already ended, the kill has no effect, and its process id cannot be reused before
            // waitpid collects it.
            std::this_thread::sleep_for(killAfter);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    };
    const std::vector<std::string> restore{"restore", "--data-dir", dir.string(), "--yes", file.string()};
    // Half the kills fall anywhere in the run, half in its second half, where the automatic
    // backup and the store's transaction are written.
    const auto draw = [](std::mt19937& draws, int kill, std::chrono::microseconds whole) {
        // With a whole run of 50000 microseconds, even kills fall between 0 and 60000 and odd ones
        // between 25000 and 60000. Going a fifth past the end allows for runs slower than the
        // measured one.
        const long from = kill % 2 ? whole.count() / 2 : 0;
        return std::chrono::microseconds(std::uniform_int_distribution<long>(from, whole.count() * 6 / 5)(draws));
    };

    // One whole run sets the range of the kills.
    reset();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(run(std::chrono::microseconds(-1), restore), 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_EQ(StoredRecords(dir), newRecords);

    // The fixed seed repeats the same random sequence, though the moments still shift with the
    // measured time.
    std::mt19937 draws(20261225);
    int oldSeen = 0, newSeen = 0;
    for (int kill = 0; kill < 40; ++kill) {
        reset();
        const auto after = draw(draws, kill, whole);
        run(after, restore);
        // Opening the store lets SQLite undo or complete a transaction that the kill interrupted,
        // as it would at the next start of the game. The comparison is made after that.
        const Records found = StoredRecords(dir);
        if (found == oldRecords) ++oldSeen;
        else if (found == newRecords) ++newSeen;
        else FAIL() << "kill " << kill << " after " << after.count() << " us left a mix of old and new records";
    }
    // The counts are printed and not checked, because how the kills fall depends on the speed of
    // the machine.
    std::printf("whole restore %ld us; of 40 kills, %d left the old data, %d the new\n",
                static_cast<long>(whole.count()), oldSeen, newSeen);

    // A backup written over an older one: the file is the old backup or the new, whole.
    const fs::path target = root / "target";
    const std::string oldBytes = ReadBytes(file);
    const std::vector<std::string> backup{"backup", "--data-dir", pristine.string(), "-o", target.string()};
    WriteBytes(target, oldBytes);
    const auto backupStart = std::chrono::steady_clock::now();
    ASSERT_EQ(run(std::chrono::microseconds(-1), backup), 0);
    const auto backupWhole =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - backupStart);
    const std::string newBytes = ReadBytes(target);
    // If both backups were equal, the loop below could not tell old from new and would prove
    // nothing.
    ASSERT_NE(newBytes, oldBytes);
    int oldFiles = 0;
    for (int kill = 0; kill < 20; ++kill) {
        WriteBytes(target, oldBytes);
        run(draw(draws, kill, backupWhole), backup);
        // The raw bytes are compared here. Unlike the database, a plain file has no recovery when
        // it is opened, so the old backup has to be replaced in one step.
        const std::string found = ReadBytes(target);
        ASSERT_TRUE(found == oldBytes || found == newBytes) << "kill " << kill << " left a partial backup";
        // The comparison adds 1 when the old file is still there; the other kills, 20 minus this
        // sum, left the new one.
        oldFiles += found == oldBytes;
    }
    std::printf("whole backup %ld us; of 20 kills, %d left the old file, %d the new\n",
                static_cast<long>(backupWhole.count()), oldFiles, 20 - oldFiles);
}

}  // namespace
