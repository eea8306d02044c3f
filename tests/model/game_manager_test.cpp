/*
 * Drives the game manager's static state through saving, resetting and loading, and checks what
 * comes back from the preference store. Since that state belongs to the process, the fixture gives
 * each test its own store, a fixed clock and reset managers, and a test sets mode, slot and edit
 * mode before it touches a puzzle. State and puzzles are stored as packed text, so the damage
 * tests write bad text straight into the store and look for the log line as well as the result.
 * The last two tests log events into a temporary directory and inspect the files.
 */
#include "model/game_manager.h"
#include "model/packer.h"
#include "model/puzzle.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/wall_clock.h"
#include "progress/achievements.h"
#include "progress/saga_state.h"
#include "progress/statistics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using GM = GameManager;
using Mode = GameManager::GameMode;

// A fresh in-memory store, a fixed clock, every process-wide manager at its start values, and
// the log captured.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_shared<MemoryPreferenceStore>();
        PreferenceStore::Install(store);
        previousClock = WallClock::Install(std::make_shared<FixedWallClock>(1766448000000, 3600000));
        ProcessState::ResetAll();
        // The sink captures this fixture, so it must not outlive it; the old sink is kept for
        // TearDown to put back.
        previousSink = Log::SetSink([this](Log::Level, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        Log::SetSink(previousSink);
        WallClock::Install(previousClock);
        PreferenceStore::Install(nullptr);
        ProcessState::ResetAll();
    }
    bool Logged(const std::string& prefix) const {
        // A match at position 0 is a starts-with test, so the exception text that follows the
        // prefix does not matter.
        for (const auto& line : log)
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // Stores an unpacked game state text as the game would.
    void StoreState(const std::string& text) { store->SetString("gs", GM::packer().Pack(text)); }

    std::shared_ptr<MemoryPreferenceStore> store;
    std::shared_ptr<const WallClock> previousClock;
    Log::Sink previousSink;
    std::vector<std::string> log;
};

// A key is "s", the mode's digit, then the slot: Daily with slot 3 gives s33 and Sagas with slot
// 100 gives s4100. Slot -1 gives a trailing "s" instead, as in s5s. Edit mode overrides the slot,
// so Custom gives s20 for slot 4 and for slot -1 alike.
TEST_F(GameManagerTest, StoreKeys) {
    struct Case { Mode mode; int slot; bool edit; const char* key; };
    for (const Case& c : {Case{Mode::Custom, 4, true, "s20"}, Case{Mode::Custom, -1, true, "s20"},
                          Case{Mode::Solver, -1, false, "s5s"}, Case{Mode::Custom, -1, false, "s2s"},
                          Case{Mode::Solver, 3, false, "s23"}, Case{Mode::Daily, 3, false, "s33"},
                          Case{Mode::Daily, 8, false, "s38"}, Case{Mode::Sagas, 100, false, "s4100"},
                          Case{Mode::Sagas, 10635, false, "s410635"}, Case{Mode::Plain, 1, false, "s11"}}) {
        GM::mode = c.mode;
        GM::puzzleSlot = c.slot;
        GM::editMode = c.edit;
        EXPECT_EQ(GM::StoreKey(), c.key);
        // The same key when asked for, whatever the current mode, slot and edit mode.
        GM::mode = Mode::Plain;
        GM::puzzleSlot = 1;
        GM::editMode = false;
        EXPECT_EQ(GM::StoreKey(c.mode, c.slot, c.edit), c.key);
    }
}

TEST_F(GameManagerTest, SavedStateRestoresEveryCounterAndSubFormat) {
    GM::hintPoints = 17;
    GM::solveTickets = 3;
    // The value does not fit in 32 bits, so narrowing it anywhere between saving and loading would
    // show.
    GM::hintAdTime = 9000000000LL;
    SagaState::bricksDone[1][35] = true;
    SagaState::levelsDone[2] = 4;
    SagaState::levelsOpen[2] = 5;
    GM::mode = Mode::Plain;
    Puzzle solvedOne(123457);
    solvedOne.secs = 300;
    Statistics::RecordFinish(solvedOne);
    Achievements::Achieved(Achievements::AchType::Stars, 1);
    GM::SaveState();
    // SaveState itself stamps the day, since nothing here sets it: 1766448000000 ms divided by
    // 86400000 ms per day is exactly 20445.
    EXPECT_EQ(GM::lastPlayDay, 20445);  // the local day at the fixed clock
    const std::string saved = GM::StateText();

    // The reset wipes the values in memory, so whatever is found after LoadState came from the
    // store. Comparing the whole state text also covers the statistics and achievements, which
    // have no check of their own here.
    ProcessState::ResetAll();
    GM::LoadState();
    EXPECT_EQ(GM::hintPoints, 17);
    EXPECT_EQ(GM::solveTickets, 3);
    EXPECT_EQ(GM::hintAdTime, 9000000000LL);
    EXPECT_EQ(GM::lastPlayDay, 20445);
    EXPECT_EQ(GM::StateText(), saved);
    EXPECT_FALSE(Logged("LoadState exception: "));
}

// The text stops after its fourth line. The day, tickets and ad time belong to later lines, so
// they keep the zeros left by the reset, and the missing lines must not undo what was already
// read.
TEST_F(GameManagerTest, PartialStateLoadsWhatItHas) {
    StoreState("1,5\n42\n0,1,0,0,0,0;0,0,0,0,0,0;0,0,0,0,0,0\n1:3:2:1:300:300:300:1700000000:0,\n");
    GM::LoadState();
    EXPECT_EQ(GM::hintPoints, 42);
    EXPECT_TRUE(SagaState::bricksDone[1][0]);
    ASSERT_TRUE(Statistics::allStats[1][3].has_value());
    EXPECT_EQ(Statistics::allStats[1][3]->numSolves, 1);
    EXPECT_EQ(GM::lastPlayDay, 0);
    EXPECT_EQ(GM::solveTickets, 0);
    EXPECT_EQ(GM::hintAdTime, 0);
}

TEST_F(GameManagerTest, UnreadableNumberLineKeepsItsFieldAndTheRestLoads) {
    StoreState("1,5\nlots\n\n\n20000\n\n7\n123\nextra line\n");
    GM::hintPoints = 0;
    GM::LoadState();
    EXPECT_EQ(GM::hintPoints, 0);
    EXPECT_EQ(GM::lastPlayDay, 20000);
    EXPECT_EQ(GM::solveTickets, 7);
    EXPECT_EQ(GM::hintAdTime, 123);
}

TEST_F(GameManagerTest, DamagedOrForeignStateIsLoggedAndIgnored) {
    const std::string good = GM::packer().Pack("1,5\n42\n\n\n20000\n\n7\n123\n");
    Packer foreign(Packer::Key{1, 2, 3, 4, 5, 6, 7, 8});
    std::string altered = good;
    // Swapping in A or B guarantees a real change while the text stays valid Base64, so the damage
    // has to be noticed after decoding.
    altered[5] = altered[5] == 'A' ? 'B' : 'A';
    for (const std::string& bad : {foreign.Pack("1,5\n42\n"), altered, std::string("this is not base64 at all!!"),
                                   good.substr(0, 24), std::string("short")}) {
        // Without a reset before each round, a value loaded from one bad string could be blamed on
        // the next, and an old log line could satisfy the check below.
        ProcessState::ResetAll();
        log.clear();
        store->SetString("gs", bad);
        GM::LoadState();
        EXPECT_EQ(GM::hintPoints, 0) << bad;
        EXPECT_EQ(GM::solveTickets, 0) << bad;
        // The log line is required from 20 characters up. That leaves out "short", for which just
        // the untouched counters are checked.
        if (bad.size() >= 20) {
            EXPECT_TRUE(Logged("LoadState exception: ")) << bad;
        }
    }
}

TEST_F(GameManagerTest, SavedPuzzlesAreKeptPerSlot) {
    GM::mode = Mode::Plain;
    GM::puzzleSlot = 1;
    EXPECT_FALSE(GM::HavePuzzle());
    EXPECT_FALSE(GM::LoadPuzzle().has_value());

    // Two puzzles can be compared through Pack, which gives their contents as one text; the
    // changed seconds make the record differ from a newly made puzzle.
    Puzzle p(123457);
    p.secs = 77;
    GM::SavePuzzle(p);
    EXPECT_TRUE(store->HasKey("s11"));
    auto loaded = GM::LoadPuzzle();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Pack(), p.Pack());

    // A damaged record is logged and treated as absent; the others still load.
    GM::mode = Mode::Daily;
    GM::puzzleSlot = 3;
    store->SetString("s33", "garbage that is long enough");
    EXPECT_FALSE(GM::LoadPuzzle().has_value());
    EXPECT_TRUE(Logged("Load Exception: "));
    // This record unpacks without error because it is packed with the right key, but its content
    // is no puzzle, so the refusal has to come from reading the puzzle text.
    store->SetString("s33", GM::packer().Pack("5;too short"));
    EXPECT_FALSE(GM::LoadPuzzle().has_value());
    GM::mode = Mode::Plain;
    GM::puzzleSlot = 1;
    EXPECT_TRUE(GM::LoadPuzzle().has_value());
}

TEST_F(GameManagerTest, LastPuzzleId) {
    EXPECT_EQ(GM::GetLastPuzzleId(), -1);
    GM::SaveLastPuzzleId(123456789);
    EXPECT_EQ(GM::GetLastPuzzleId(), 123456789);
}

TEST_F(GameManagerTest, TouchWords) {
    // The endings need a doubled p, so "clicking" becomes "tapping" and not "taping", and a
    // capital C carries over to a capital T.
    EXPECT_EQ(GM::PlatformClickStr("Try clicking here"), "Try tapping here");
    EXPECT_EQ(GM::PlatformClickStr("You clicked it"), "You tapped it");
    EXPECT_EQ(GM::PlatformClickStr("Click to click"), "Tap to tap");
    EXPECT_EQ(GM::PlatformClickStr("nothing to change"), "nothing to change");
}

TEST_F(GameManagerTest, EventsAreWrittenOnlyWhileCollectionIsOn) {
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // directory.
    const auto dir = std::filesystem::temp_directory_path() / ("numerella-gm-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Analytics::SetDataDir(dir);
    Analytics::SetCollectionEnabled(false);
    GM::LogEvent("custom_save", "custom_number", "3");
    EXPECT_FALSE(std::filesystem::exists(dir / Analytics::FILE_NAME));
    Analytics::SetCollectionEnabled(true);
    GM::LogEvent("custom_save", "custom_number", "3");
    GM::LogEvent("puzzle_complete", {{"level_index", int64_t{3}}, {"level_name", std::string("Medium")},
                                     {"game_mode", std::string(GM::ModeName(Mode::Plain))}});
    // The file is read while collection is still on, so each event must have reached it by the
    // time LogEvent returns. Were the event logged while collection was off merely held back, it
    // would take a line here and push puzzle_complete off the second one.
    std::ifstream in(dir / Analytics::FILE_NAME);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    // Text parameters are quoted and integers are not: "3" here, but a bare 3 for level_index
    // below.
    EXPECT_NE(first.find("\"event\":\"custom_save\",\"params\":{\"custom_number\":\"3\"}"), std::string::npos) << first;
    EXPECT_NE(second.find("\"level_index\":3,\"level_name\":\"Medium\",\"game_mode\":\"Plain\""), std::string::npos)
        << second;
    Analytics::SetCollectionEnabled(false);
    Analytics::SetDataDir({});
    std::filesystem::remove_all(dir);
}

TEST_F(GameManagerTest, TheEventFileIsThePlayersAloneAndStaysBounded) {
    const auto dir = std::filesystem::temp_directory_path() / ("numerella-gm-bound-" + std::to_string(::getpid()));
    // Leftovers from an earlier run with the same process id would upset the count of directory
    // entries at the end.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / Analytics::FILE_NAME;
    auto old = file;
    // Appending with += extends the file name itself, so the older file sits beside the current
    // one; /= would have made a path below it.
    old += Analytics::OLD_FILE_SUFFIX;
    // An earlier version's file, readable by everyone.
    std::ofstream(file) << "{}\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    Analytics::SetDataDir(dir);
    Analytics::SetCollectionEnabled(true);
    const std::string padding(1000, 'p');
    // 700 events with 1000 characters of padding each come to over 700000 bytes. The loop has to
    // fill the file far enough to be moved aside, or the check on the older file fails because it
    // does not exist.
    for (int i = 0; i < 700; ++i) GM::LogEvent("padding", "text", padding);
    for (const auto& path : {file, old}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
        // The extra 2000 bytes leave room for one event, about 1000 bytes of padding and its
        // surrounding text, that crosses the limit.
        EXPECT_LE(info.st_size, Analytics::MAX_FILE_BYTES + 2000) << path;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2)
        << "one file and one older file, never more";
    Analytics::SetCollectionEnabled(false);
    Analytics::SetDataDir({});
    std::filesystem::remove_all(dir);
}

}  // namespace
