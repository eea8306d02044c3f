/*
 * Checks how starts and solves are entered into the statistics grid, summed up, turned into
 * achievements and carried through the saved text. A typical test sets GameManager's mode, passes
 * a bare puzzle to RecordStart or RecordFinish, and then reads one slot, one achievement or the
 * whole saved text. The first grid index is the mode's row, with row 0 for the totals, and the
 * second is a level or a tower. Grid, achievements, mode and clock are process-wide, so the
 * fixture resets or restores them around each test.
 */
#include "model/game_manager.h"
#include "model/puzzle.h"
#include "platform/wall_clock.h"
#include "progress/achievements.h"
#include "progress/statistics.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using GameMode = GameManager::GameMode;
using Level = SudokuInfo::Level;
using Stats = Statistics::Stats;
using AchState = Achievements::AchState;

// In seconds, like latestWhen. The expected saved text below repeats this number as a literal, so
// both must change together.
constexpr int64_t NOW_SECS = 1700000000;

// Each test starts from an empty grid, a fresh achievement table, the game manager's initial
// fields and a clock standing at NOW_SECS.
class StatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::ResetAll();
        previousClock = WallClock::Install(clock);
    }
    // Runs even after a failed ASSERT has left the test body, so the next test never inherits this
    // clock or a half-filled grid.
    void TearDown() override {
        WallClock::Install(previousClock);
        ProcessState::ResetAll();
    }

    // An empty puzzle carrying just what the statistics read.
    static Puzzle Solved(Level level, int32_t secs, int32_t dayNum = 0) {
        Puzzle puzzle(Level::None);
        puzzle.clueInfo.level = level;
        puzzle.secs = secs;
        puzzle.dayNum = dayNum;
        return puzzle;
    }

    // A slot stays empty until something is recorded in it, so test it before dereferencing.
    // Columns count from 0: Level::Hard is 3 and tower 6 is 5.
    static const std::optional<Stats>& At(int mode, int slot) { return Statistics::allStats[mode][slot]; }

    static AchState StateOf(const std::string& name) {
        for (const Achievements::Item& item : Achievements::allItems) {
            if (item.name == name) return item.state;
        }
        // ADD_FAILURE is used because FAIL() would need a void function. The returned Hidden only
        // lets the test run on; it has already failed.
        ADD_FAILURE() << "no achievement " << name;
        return AchState::Hidden;
    }

    static std::string Saved() {
        std::string builder;
        return Statistics::SaveState(builder);
    }

    // The clock takes milliseconds, hence the factor. The product, 1.7e12, needs the 64-bit type
    // of NOW_SECS.
    std::shared_ptr<FixedWallClock> clock = std::make_shared<FixedWallClock>(NOW_SECS * 1000);
    std::shared_ptr<const WallClock> previousClock;
};

TEST_F(StatisticsTest, FirstAndLaterPlainSolves) {
    GameManager::mode = GameMode::Plain;
    Statistics::RecordStart(Solved(Level::Hard, 0));
    Statistics::RecordFinish(Solved(Level::Hard, 300));

    // Each pair is a row and its expected starts: row 1 for Plain has the one start, row 0 has
    // none, while the solve counts in both.
    for (const auto& [mode, starts] : {std::pair{1, 1}, std::pair{0, 0}}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(At(mode, 3));
        const Stats& s = *At(mode, 3);
        EXPECT_EQ(s.numStarts, starts) << "a start is never counted in the totals";
        EXPECT_EQ(s.numSolves, 1);
        EXPECT_EQ(s.totalTime, 300);
        EXPECT_EQ(s.fastestTime, 300);
        EXPECT_EQ(s.latestTime, 300);
        EXPECT_EQ(s.latestWhen, NOW_SECS);
    }
    // The fields are row, column, starts, solves, total, fastest and latest time, time of the
    // latest solve and its day number. A comma ends each record.
    EXPECT_EQ(Saved(), "0:3:0:1:300:300:300:1700000000:0,1:3:1:1:300:300:300:1700000000:0,");
    EXPECT_EQ(StateOf("Adept Solver"), AchState::Done);
    EXPECT_EQ(StateOf("Speedy Antelope"), AchState::Done) << "300 s is 5 minutes";
    EXPECT_EQ(StateOf("Speedy Gazelle"), AchState::Visible);
    EXPECT_EQ(StateOf("Few Complete"), AchState::Visible);

    // An hour in milliseconds, which must show up as 3600 in latestWhen.
    clock->Advance(3600 * 1000);
    Statistics::RecordFinish(Solved(Level::Hard, 500));
    const Stats& plain = *At(1, 3);
    EXPECT_EQ(plain.numSolves, 2);
    EXPECT_EQ(plain.totalTime, 800);
    EXPECT_EQ(plain.fastestTime, 300) << "a slower solve keeps the fastest time";
    EXPECT_EQ(plain.latestTime, 500);
    EXPECT_EQ(plain.latestWhen, NOW_SECS + 3600);
    EXPECT_EQ(At(0, 3)->numSolves, 2);
    // Both rows now hold 2 solves. The answer is 2 and not 4 because the totals row alone is
    // counted.
    EXPECT_EQ(Statistics::TotalSolved(), 2);
}

TEST_F(StatisticsTest, SolveTimeIsRoundedUpToWholeMinutesForTheTimeAchievement) {
    // The Time goals are 20, 10, 5, 3 and 2 minutes; a solve earns every goal it is within.
    struct Case {
        int32_t secs;
        std::vector<std::string> done;
    };
    // Ordered from the loosest goal to the strictest. Each done list must be a prefix of this one,
    // since the loop compares only its length.
    const std::vector<std::string> all = {"Speedy Hare", "Speedy Falcon", "Speedy Antelope", "Speedy Gazelle",
                                          "Speedy Jaguar"};
    // Values sit on both sides of a goal: 120 s is 2 minutes and earns all five, 121 s becomes 3
    // minutes and loses the Jaguar, 301 s becomes 6 and 1201 s becomes 21, beyond every goal.
    const std::vector<Case> cases = {
        {61, all},
        {120, all},
        {121, {"Speedy Hare", "Speedy Falcon", "Speedy Antelope", "Speedy Gazelle"}},
        {301, {"Speedy Hare", "Speedy Falcon"}},
        {1200, {"Speedy Hare"}},
        {1201, {}},
    };
    GameManager::mode = GameMode::Plain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secs);
        // Only the achievements are cleared. The grid keeps 61 s as its fastest time, so later
        // cases pass only if the solve's own time is judged.
        Achievements::Reset();
        Statistics::RecordFinish(Solved(Level::Easy, c.secs));
        for (size_t i = 0; i < all.size(); ++i) {
            const bool expected = i < c.done.size();
            EXPECT_EQ(StateOf(all[i]) == AchState::Done, expected) << all[i];
        }
    }
}

TEST_F(StatisticsTest, ModesRecordIntoTheirOwnRowsAndReportTheirAchievements) {
    // Daily: level column, and a star.
    GameManager::mode = GameMode::Daily;
    // Medium is column 2, in the Daily row 3 as in the totals. The day number must reach both.
    Statistics::RecordFinish(Solved(Level::Medium, 400, 19700));
    ASSERT_TRUE(At(3, 2));
    EXPECT_EQ(At(3, 2)->latestDayNum, 19700);
    EXPECT_EQ(At(0, 2)->latestDayNum, 19700);
    EXPECT_EQ(StateOf("Star Light"), AchState::Done);
    EXPECT_EQ(StateOf("Star System"), AchState::Visible);

    // Sagas: the tower's column in its row, the level's column in the totals.
    GameManager::mode = GameMode::Sagas;
    // Towers count from 1, so tower 6 fills column 5 of row 4. Level::Simple picks column 0, but
    // only in the totals row.
    GameManager::sagaTower = 6;
    Statistics::RecordStart(Solved(Level::Simple, 0));
    Statistics::RecordFinish(Solved(Level::Simple, 90));
    ASSERT_TRUE(At(4, 5));
    EXPECT_EQ(At(4, 5)->numStarts, 1);
    EXPECT_EQ(At(4, 5)->numSolves, 1);
    EXPECT_FALSE(At(4, 0));
    EXPECT_EQ(At(0, 0)->numSolves, 1);
    EXPECT_EQ(Statistics::DailyStars(), 1) << "a brick is no star";

    // The completions count every level of the totals row.
    GameManager::mode = GameMode::Plain;
    // The totals already hold one Medium and one Simple solve. Two Master solves make 4, which is
    // not enough; the third makes 5 and earns the achievement.
    Statistics::RecordFinish(Solved(Level::Master, 2000));
    Statistics::RecordFinish(Solved(Level::Master, 2000));
    EXPECT_EQ(StateOf("Few Complete"), AchState::Visible);
    Statistics::RecordFinish(Solved(Level::Master, 2000));
    EXPECT_EQ(StateOf("Few Complete"), AchState::Done);
    EXPECT_EQ(StateOf("Several Complete"), AchState::Visible);
}

TEST_F(StatisticsTest, PyramidAndDailySums) {
    // Whole pyramids count tower by tower: bricks of two unfinished pyramids make none.
    struct Case {
        std::vector<int32_t> towerSolves;
        int32_t built;
        int32_t blocks;
    };
    // The results fit 36 blocks to a pyramid: 36, 71 and 72 give 1 + 1 + 2 = 4. In the second case
    // 35 + 35 + 1 = 71 blocks would make one pyramid if pooled, yet none is expected.
    const std::vector<Case> cases = {
        {{36, 71, 72}, 4, 179},
        {{35, 35, 0, 0, 0, 1}, 0, 71},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        // The loop below fills only the listed towers, so without this the counts of the previous
        // case would remain in the others.
        Statistics::Reset();
        for (size_t tower = 0; tower < c.towerSolves.size(); ++tower)
            Statistics::allStats[4][tower].emplace().numSolves = c.towerSolves[tower];
        EXPECT_EQ(Statistics::PyramidsBuilt(), c.built);
        EXPECT_EQ(Statistics::PyramidBlocks(), c.blocks);
    }

    Statistics::allStats[3][0].emplace().numSolves = 3;
    Statistics::allStats[3][4].emplace().numSolves = 2;
    EXPECT_EQ(Statistics::DailyStars(), 5);

    // The rate-me count takes the five levels only.
    Statistics::allStats[0][4].emplace().numSolves = 7;
    // Column 5 has a use for the sixth tower, but no level maps to it, so its 100 must stay out of
    // the sum.
    Statistics::allStats[0][5].emplace().numSolves = 100;
    EXPECT_EQ(Statistics::TotalSolved(), 7);
}

TEST_F(StatisticsTest, CheckDailyEarnsStarsOnlyWhenRecording) {
    // Written straight into the grid, so no solve has reported these stars yet and CheckDaily has
    // to find them by counting.
    Statistics::allStats[3][1].emplace().numSolves = 5;
    Statistics::CheckDaily(false);
    EXPECT_EQ(StateOf("Star Light"), AchState::Visible);
    Statistics::CheckDaily(true);
    EXPECT_EQ(StateOf("Star Light"), AchState::Done);
    EXPECT_EQ(StateOf("Star System"), AchState::Done);
    EXPECT_EQ(StateOf("Star Cluster"), AchState::Visible);
}

// Both calls run on an empty grid. A slot filled merely by reading it would appear in the saved
// text as a record of zeros.
TEST_F(StatisticsTest, ReportingScoresCreatesNoRecords) {
    Statistics::FullCloudUpdate();
    Statistics::CheckSagas();
    EXPECT_EQ(Saved(), "");
}

TEST_F(StatisticsTest, BadIndexesNeverTouchTheGrid) {
    // A pyramid solve with no tower chosen, and a puzzle without a graded level.
    GameManager::mode = GameMode::Sagas;
    // With towers counted from 1, tower 0 would mean column -1.
    GameManager::sagaTower = 0;
    Statistics::RecordStart(Solved(Level::Easy, 0));
    GameManager::mode = GameMode::Plain;
    Statistics::RecordFinish(Solved(Level::None, 60));
    EXPECT_EQ(Saved(), "");
    // 60 s is well within the 20-minute goal, so this shows that a solve without a column earns no
    // time achievement either.
    EXPECT_EQ(StateOf("Speedy Hare"), AchState::Visible);
}

TEST_F(StatisticsTest, AddKeepsTheFastestAndTheLatestSolve) {
    struct Case {
        const char* name;
        Stats mine;
        Stats other;
        int64_t fastest;
        int64_t latestTime;
    };
    auto record = [](int64_t fastest, int64_t latestTime, int64_t latestWhen) {
        Stats s;
        s.numStarts = 2;
        s.numSolves = 1;
        s.totalTime = 10;
        s.fastestTime = fastest;
        s.latestTime = latestTime;
        s.latestWhen = latestWhen;
        // The day number copies the latest time, so the test can see that both were taken from the
        // same solve.
        s.latestDayNum = static_cast<int32_t>(latestTime);
        return s;
    };
    // Fastest and latest are chosen separately: in the first case 200 comes from one record and
    // 300 from the other. A time of 0 means no solve and must not win as the smallest, although
    // numSolves is 1 here.
    const std::vector<Case> cases = {
        {"other faster", record(300, 300, 100), record(200, 200, 50), 200, 300},
        {"other slower and later", record(300, 300, 100), record(400, 400, 150), 300, 400},
        {"mine has no solve", record(0, 0, 0), record(400, 400, 150), 400, 400},
        {"other has no solve", record(300, 300, 100), record(0, 0, 0), 300, 300},
        {"equal times keep mine", record(300, 300, 100), record(400, 400, 100), 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stats sum = c.mine;
        sum.Add(c.other);
        EXPECT_EQ(sum.numStarts, 4);
        EXPECT_EQ(sum.numSolves, 2);
        EXPECT_EQ(sum.totalTime, 20);
        EXPECT_EQ(sum.fastestTime, c.fastest);
        EXPECT_EQ(sum.latestTime, c.latestTime);
        EXPECT_EQ(sum.latestDayNum, c.latestTime);
    }
}

TEST_F(StatisticsTest, StoredLineRoundTrips) {
    // The last record has a negative total and a time beyond 32 bits, and both must come back
    // unchanged. Records stand in row and column order, since the text is compared whole.
    const std::string line = "0:2:0:12:3456:120:301:1700000000:0,1:2:15:12:3456:120:301:1700000000:0,"
                             "3:4:2:2:-5:9000000000:7:1700000001:19700,";
    Statistics::LoadState(line);
    EXPECT_EQ(At(3, 4)->fastestTime, 9000000000) << "times are 64-bit";
    EXPECT_EQ(Saved(), line);
}

TEST_F(StatisticsTest, HugeStoredCountsStayAtTheirLimitInsteadOfOverflowing) {
    // Only a damaged line holds such numbers; sums and further solves must not wrap round.
    constexpr int32_t MAX32 = std::numeric_limits<int32_t>::max();
    constexpr int64_t MAX64 = std::numeric_limits<int64_t>::max();
    // Fields left out at the end of a record read as 0. The two records of each row are paired so
    // that adding their solves passes the 32-bit limit by one.
    Statistics::LoadState("0:0:2147483647:2147483647:9223372036854775807,0:1:1:2147483647:1,"
                          "3:0:0:2147483647,3:1:0:1,");
    EXPECT_EQ(Statistics::TotalSolved(), MAX32);
    EXPECT_EQ(Statistics::DailyStars(), MAX32);

    Stats total;
    total.Add(*At(0, 0));
    total.Add(*At(0, 1));
    EXPECT_EQ(total.numStarts, MAX32);
    EXPECT_EQ(total.numSolves, MAX32);
    EXPECT_EQ(total.totalTime, MAX64);

    // A reference to the stored slot, already full, so one more start or solve would wrap if it
    // were simply added.
    Stats& full = Statistics::allStats[0][0].value();
    full.RecordStart();
    full.RecordFinish(60, 0);
    EXPECT_EQ(full.numStarts, MAX32);
    EXPECT_EQ(full.numSolves, MAX32);
    EXPECT_EQ(full.totalTime, MAX64);
}

TEST_F(StatisticsTest, LoadStateSkipsBadPiecesAndKeepsTheRest) {
    struct Case {
        const char* stored;
        const char* saved;
    };
    // A piece with a row or column out of range is dropped whole. An unreadable field counts as 0
    // and keeps its place, so x:y:5 lands in row 0, column 0. Missing fields become 0, a tenth one
    // is ignored, and the last piece needs no comma.
    const std::vector<Case> cases = {
        {"", ""},
        {",,", ""},
        {"6:0:1:1:1:1:1:1:1,1:0:4:4:4:4:4:4:4,", "1:0:4:4:4:4:4:4:4,"},
        {"0:6:1:1:1:1:1:1:1,-1:0:1,0:-1:1,2:5:9,", "2:5:9:0:0:0:0:0:0,"},
        {"7,1:1:3:2", "1:1:3:2:0:0:0:0:0,"},
        {"1:1:x:2:y:5", "1:1:0:2:0:5:0:0:0,"},
        {"x:y:5", "0:0:5:0:0:0:0:0:0,"},
        {"1:1:1:1:1:1:1:1:1:99", "1:1:1:1:1:1:1:1:1,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Statistics::Reset();
        Statistics::LoadState(c.stored);
        EXPECT_EQ(Saved(), c.saved);
    }
}

}  // namespace
