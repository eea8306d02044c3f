// The review of the last solved puzzle from the Plain, Daily and pyramid statistics: the button
// shows only when there is one, opens the review over the window, and the back key closes the
// review before the window. Nothing stored changes.
#include "harness/app_harness.h"
#include "model/game_manager.h"
#include "model/last_solved.h"
#include "model/puzzle.h"
#include "platform/memory_preference_store.h"
#include "platform/preference_store.h"
#include "services/social_api.h"
#include "dialogs/review_controller.h"

#include <QDir>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using GameMode = GameManager::GameMode;

struct StatsCase {
    const char* name;
    GameMode mode;
    const char* window;
};

void PrintTo(const StatsCase& c, std::ostream* os) { *os << c.name; }

std::map<std::string, std::string> StoreContents() {
    std::map<std::string, std::string> all;
    PreferenceStore& store = PreferenceStore::Instance();
    for (const std::string& key : store.Keys())
        all[key] = store.GetString(key, "") + "|" + std::to_string(store.GetInt(key, -7));
    return all;
}

class StatsReview : public ::testing::TestWithParam<StatsCase> {
protected:
    StatsReview() : harness(QSize(390, 844)) { Reset(); }
    ~StatsReview() override { Reset(); }

    static void Reset() {
        PreferenceStore::Install(std::make_shared<MemoryPreferenceStore>());
        ProcessState::ResetAll();
        GameManager::lastPlayDay = 20000;
    }

    // The main menu on the case's mode, with its statistics window open.
    void OpenStats() {
        GameManager::mode = GetParam().mode;
        ASSERT_TRUE(harness.OpenScene("MainMenu"));
        harness.Frame();
        ASSERT_TRUE(harness.Tap("StatisticsButton"));
        harness.Frame();
        ASSERT_NE(harness.Find(GetParam().window), nullptr);
    }
    ReviewController* Review() const {
        auto* review = harness.FindAs<ReviewController>("Review");
        return review && !review->IsDestroyed() ? review : nullptr;
    }

    // With NUMERELLA_SCREENSHOT_DIR=folder: the window now, in portrait and in landscape.
    void SaveLooks(const char* what) {
        const QString dir = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        for (const QSize size : {QSize(844, 390), QSize(390, 844)}) {
            harness.Resize(size);
            harness.Frame();
            EXPECT_TRUE(harness.SaveScreenshot(QStringLiteral("%1/%2_%3_%4x%5.png")
                                                   .arg(dir, what, GetParam().window)
                                                   .arg(size.width())
                                                   .arg(size.height())));
        }
    }

    AppHarness harness;
};

TEST_P(StatsReview, ReviewsTheLastSolvedPuzzleOfTheMode) {
    // Another mode's last puzzle does not count.
    LastSolved::Record(static_cast<int32_t>(GetParam().mode == GameMode::Plain ? GameMode::Daily : GameMode::Plain),
                       Puzzle(int32_t{999999999}));
    OpenStats();
    EXPECT_FALSE(harness.Tap("StatsReview")) << "nothing solved yet in this mode";
    EXPECT_TRUE(harness.Tap("CloseStats"));
    harness.Frame();

    Puzzle solved(int32_t{999999999});
    solved.secs = 754;
    LastSolved::Record(static_cast<int32_t>(GetParam().mode), solved);
    const auto stored = StoreContents();
    OpenStats();
    SaveLooks("stats");
    ASSERT_TRUE(harness.Tap("StatsReview"));
    ASSERT_NE(Review(), nullptr);
    EXPECT_EQ(harness.Text("ReviewTitle"), "Review: Master puzzle");
    EXPECT_TRUE(harness.Text("ReviewText").endsWith("Your time: 12:34, hints: 0.")) << harness.Text("ReviewText").toStdString();
    harness.PressKey(Qt::Key_Right);
    EXPECT_EQ(harness.Text("ReviewTitle"), "Step 1 of 55: Naked single");

    // The back key closes the review only; a second one closes the window.
    harness.PressKey(Qt::Key_Escape);
    harness.Settle();
    EXPECT_EQ(Review(), nullptr);
    ASSERT_NE(harness.Find(GetParam().window), nullptr);
    harness.PressKey(Qt::Key_Escape);
    harness.Frame();
    harness.Settle();
    EXPECT_EQ(harness.Find(GetParam().window), nullptr);
    EXPECT_EQ(StoreContents(), stored);
}

const StatsCase CASES[] = {
    {"Plain", GameMode::Plain, "PlainStats"},
    {"Daily", GameMode::Daily, "DailyStats"},
    {"Pyramid", GameMode::Sagas, "SagaStats"},
};

INSTANTIATE_TEST_SUITE_P(Modes, StatsReview, ::testing::ValuesIn(CASES),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A damaged record is no record: no button, no crash.
TEST(LastSolvedRecord, ReadsOnlyWholeRecords) {
    const std::string givens(81, '.');
    EXPECT_TRUE(LastSolved::Parse(givens + " 10 2").has_value());
    EXPECT_EQ(LastSolved::Parse(givens + " 10 2")->secs, 10);
    for (const std::string& bad : {std::string(), givens, givens + " 10", givens + " -1 0", givens + " 10 82",
                                   givens + " 10 2 x", givens.substr(1) + " 1 1", "x" + givens.substr(1) + " 1 1",
                                   givens + " 99999999999 0", givens + " 1e3 0"})
        EXPECT_FALSE(LastSolved::Parse(bad).has_value()) << bad;
}

}  // namespace
