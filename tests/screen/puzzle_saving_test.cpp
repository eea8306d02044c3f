// What reaches the player's real store, and when: a win with what it counts in one transaction,
// and the moves the autosave has not reached yet when the game quits or goes to the background.
#include "puzzle_fixture.h"

#include "../platform/key_tracking_store.h"

#include "model/packer.h"
#include "progress/reward_wheel.h"
#include "progress/saga_state.h"
#include "progress/statistics.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using GameMode = GameManager::GameMode;

// The player's SQLite store in a folder, with the keys each successful flush wrote.
class RecordingStore : public KeyTrackingStore {
public:
    using KeyTrackingStore::KeyTrackingStore;
    using Keys = std::set<std::string, std::less<>>;

    bool Flush() override {
        const bool saved = store.Flush();
        if (saved && !changed.empty()) flushes.push_back(std::move(changed));
        changed.clear();
        return saved;
    }

    std::vector<Keys> flushes;
};

class PuzzleSavingTest : public PuzzleScreenTest {
public:
    PuzzleSavingTest() {
        EXPECT_TRUE(folder.isValid());
        store = std::make_shared<RecordingStore>(folder.path().toStdString());
        PreferenceStore::Install(store);
    }
    ~PuzzleSavingTest() override { PreferenceStore::Install(nullptr); }

    // A Medium puzzle with every empty cell but one filled in; `last` is that cell.
    static Puzzle AlmostSolved(int& last) {
        Puzzle puzzle(int32_t{12347});
        puzzle.dayNum = 20000;
        last = -1;
        for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
            if (puzzle.cellValues[i] != 0) continue;
            if (last < 0) last = i;
            else puzzle.cellValues[i] = puzzle.solution[i];
        }
        return puzzle;
    }

    // The folder's store read afresh, as the next start of the game reads it.
    std::unique_ptr<SqlitePreferenceStore> Reopen() const {
        return std::make_unique<SqlitePreferenceStore>(folder.path().toStdString());
    }

    QTemporaryDir folder;
    std::shared_ptr<RecordingStore> store;
};

struct WinSaveCase {
    const char* name;
    GameMode mode;
    int slot;
};

class WinIsOneTransaction : public PuzzleSavingTest, public ::testing::WithParamInterface<WinSaveCase> {};

TEST_P(WinIsOneTransaction, TheSolvedPuzzleAndTheCountedWinAreWrittenTogether) {
    const WinSaveCase& c = GetParam();
    if (c.mode == GameMode::Sagas) {
        GameManager::sagaTower = 2;
        GameManager::sagaLevel = 1;
    }
    int last = -1;
    ASSERT_NE(Resume(AlmostSolved(last), c.mode, c.slot), nullptr);
    const std::string puzzleKey = GameManager::StoreKey();
    store->flushes.clear();

    ASSERT_TRUE(TapCell(last));
    PressDigit(Current().solution[last]);
    ASSERT_TRUE(Current().solved);

    std::vector<RecordingStore::Keys> withPuzzle;
    for (const auto& keys : store->flushes)
        if (keys.contains(puzzleKey)) withPuzzle.push_back(keys);
    ASSERT_EQ(withPuzzle.size(), 1u) << "the solved puzzle is written once";
    EXPECT_TRUE(withPuzzle[0].contains(GameManager::STATE_KEY)) << "the win is counted in the same transaction";
    EXPECT_EQ(store->flushes.size(), 1u) << "one move, one transaction";

    // What the next start of the game finds.
    const std::string state = Reopen()->GetString(GameManager::STATE_KEY);
    ProcessState::ResetAll();
    PreferenceStore::Install(Reopen());
    GameManager::LoadState();
    GameManager::mode = c.mode;
    GameManager::puzzleSlot = c.slot;
    const std::optional<Puzzle> stored = GameManager::LoadPuzzle();
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->solved);
    if (c.mode == GameMode::Sagas) {
        EXPECT_TRUE(SagaState::bricksDone[1][5]);
    } else {
        EXPECT_EQ(Statistics::GetStats(*stored).numSolves, 1);
    }
}

const WinSaveCase WIN_SAVE_CASES[] = {
    {"Plain", GameMode::Plain, 1},
    {"DailyFirstSolve", GameMode::Daily, 3},
    {"PyramidBrick", GameMode::Sagas, 205},
};

INSTANTIATE_TEST_SUITE_P(Modes, WinIsOneTransaction, ::testing::ValuesIn(WIN_SAVE_CASES),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(PuzzleSavingTest, ADailyWinKilledBeforeTheWheelStillOwesTheSpinAfterARestart) {
    int last = -1;
    ASSERT_NE(Resume(AlmostSolved(last), GameMode::Daily, 3), nullptr);
    store->flushes.clear();
    ASSERT_TRUE(TapCell(last));
    PressDigit(Current().solution[last]);
    ASSERT_EQ(store->flushes.size(), 1u);
    EXPECT_TRUE(store->flushes[0].contains(GameManager::DAILY_WHEEL_KEY)) << "the owed wheel is stored with the win";

    // The game is killed here, before the wheel: the next run resumes the solved daily puzzle.
    ProcessState::ResetAll();
    PreferenceStore::Install(Reopen());
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    GameManager::LoadState();
    ASSERT_NE(Start(GameMode::Daily, 0, 3), nullptr);
    ASSERT_TRUE(Current().solved);
    EXPECT_TRUE(screen->GiveDailyReward());
    TapTool(ToolbarController::Tool::Exit);
    EXPECT_NE(harness.Find("DailyReward"), nullptr) << "leaving the puzzle shows the owed wheel";

    // Its first prize ends what the win owed, in the prize's own transaction.
    RewardWheel::Grant(1);
    EXPECT_FALSE(Reopen()->HasKey(GameManager::DAILY_WHEEL_KEY));
}

TEST_F(PuzzleSavingTest, LeavingTheGameStoresTheMovesTheAutosaveHasNotReached) {
    int last = -1;
    ASSERT_NE(Resume(AlmostSolved(last), GameMode::Plain, 1), nullptr);
    const int wrong = WrongDigit(last);
    ASSERT_TRUE(TapCell(last));
    PressDigit(wrong);
    ASSERT_TRUE(screen->NeedSave());
    harness.Advance(0.5);  // well before the autosave
    {
        PreferenceStore::Install(Reopen());
        ASSERT_NE(GameManager::LoadPuzzle()->cellValues[last], wrong) << "the move is not on disk yet";
        PreferenceStore::Install(store);
    }

    GameManager::SavePending();  // what quitting, hiding and suspending do

    PreferenceStore::Install(Reopen());
    const std::optional<Puzzle> stored = GameManager::LoadPuzzle();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->cellValues[last], wrong);
    EXPECT_FALSE(screen->NeedSave());
}

// ---- records that cannot be read ----

// A stored record with one character changed, as a damaged sector or an edit leaves it.
std::string Damaged(std::string packed) {
    packed[packed.size() / 2] = packed[packed.size() / 2] == 'A' ? 'B' : 'A';
    return packed;
}

TEST_F(PuzzleSavingTest, AnUnreadableSavedPuzzleIsKeptAsideBeforeTheNewOneReplacesItAndThePlayerIsTold) {
    int last = -1;
    Puzzle saved = AlmostSolved(last);
    GameManager::mode = GameMode::Plain;
    GameManager::puzzleSlot = 1;
    const std::string key = GameManager::StoreKey();
    const std::string damaged = Damaged(GameManager::packer().Pack(saved.Pack()));
    store->SetString(key, damaged);
    ASSERT_TRUE(store->Flush());

    ASSERT_NE(Start(GameMode::Plain, 0), nullptr);
    harness.Frame();
    EXPECT_TRUE(MessageText().contains("could not be read")) << MessageText().toStdString();
    Answer(1);

    auto disk = Reopen();
    EXPECT_EQ(disk->GetString(key + GameManager::UNREADABLE_SUFFIX), damaged) << "the copy is byte-identical";
    EXPECT_NE(disk->GetString(key), damaged) << "a new puzzle took the slot";

    // Another unreadable record later in the run is kept too, without a second notice.
    GameManager::SaveState();
    store->SetString(GameManager::STATE_KEY, Damaged(store->GetString(GameManager::STATE_KEY, "")));
    const std::string damagedState = store->GetString(GameManager::STATE_KEY, "");
    GameManager::LoadState();
    harness.Frame();
    harness.Frame();
    EXPECT_EQ(Message(), nullptr);
    EXPECT_EQ(Reopen()->GetString(std::string(GameManager::STATE_KEY) + GameManager::UNREADABLE_SUFFIX), damagedState);
    // Reading it again keeps no second copy.
    GameManager::LoadState();
    EXPECT_FALSE(Reopen()->HasKey(std::string(GameManager::STATE_KEY) + GameManager::UNREADABLE_SUFFIX + "2"));
}

}  // namespace
