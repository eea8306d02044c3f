#include "model/game_manager.h"
#include "model/puzzle.h"
#include "platform/failing_preference_store.h"
#include "platform/log.h"
#include "platform/wall_clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using GM = GameManager;

// Stands in for the window's live instance: records the routines asked for.
struct RecordingInstance : GameManager::Instance {
    std::vector<std::string> started;
    void StartAchBanners() override { started.emplace_back("ShowAchBanners"); }
    void StartSaveRetries() override { started.emplace_back("RetrySaves"); }
    void StartKeptAsideNotice() override { started.emplace_back("ShowKeptAside"); }
    void StartMovedAsideNotice() override { started.emplace_back("ShowMovedAside"); }
};

// The game manager on a store whose disk fails on demand, with its warnings captured.
class GameManagerSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::Install(store);
        previousClock = WallClock::Install(std::make_shared<FixedWallClock>(1766448000000, 3600000));
        ProcessState::ResetAll();
        GM::inst = &live;
        GM::mode = GM::GameMode::Plain;
        previousSink = Log::SetSink([this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink(previousSink);
        WallClock::Install(previousClock);
        PreferenceStore::Install(nullptr);
        ProcessState::ResetAll();
    }

    std::shared_ptr<FailingPreferenceStore> store = std::make_shared<FailingPreferenceStore>();
    RecordingInstance live;
    std::shared_ptr<const WallClock> previousClock;
    Log::Sink previousSink;
    std::vector<std::string> warnings;
};

// While the disk refuses writes every save fails visibly (one warning, one retry loop asked
// for), nothing is dropped, and the first save that works writes everything made meanwhile:
// read back from the disk alone, the state and the puzzle are the latest ones.
TEST_F(GameManagerSaveTest, FailedSavesAreKeptAndWrittenByTheNextGoodSave) {
    Puzzle puzzle(123457);
    store->failFlush = true;
    GM::hintPoints = 5;
    GM::SaveState();
    GM::SavePuzzle(puzzle);
    EXPECT_TRUE(GM::saveFailing);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_THAT(live.started, ElementsAre("RetrySaves"));
    EXPECT_THAT(store->disk.Keys(), IsEmpty());

    GM::hintPoints = 6;
    GM::SaveState();
    puzzle.secs = 77;
    GM::SavePuzzle(puzzle);
    EXPECT_EQ(warnings.size(), 1u);

    store->failFlush = false;
    GM::SaveLastPuzzleId(42);
    EXPECT_FALSE(GM::saveFailing);
    EXPECT_FALSE(store->Unsaved());
    EXPECT_EQ(live.started.size(), 1u);

    PreferenceStore::Install(std::make_shared<MemoryPreferenceStore>(store->disk));
    ProcessState::ResetAll();
    GM::mode = GM::GameMode::Plain;
    GM::LoadState();
    EXPECT_EQ(GM::hintPoints, 6);
    EXPECT_EQ(GM::GetLastPuzzleId(), 42);
    const auto loaded = GM::LoadPuzzle();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->secs, 77);
    EXPECT_EQ(Puzzle(*loaded).Pack(), puzzle.Pack());
}

}  // namespace
