#pragma once

#include "engine/process_state.h"
#include "model/game_manager.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Puzzle;

// Counts of puzzles started and solved, and their solving times, per game mode and slot, with a
// row of totals by level; feeds the achievements and the leaderboards.
class Statistics {
public:
    // One mode and slot's counts and times.
    class Stats {
    public:
        int32_t numStarts = 0;
        int32_t numSolves = 0;
        int64_t totalTime = 0;    // seconds
        int64_t fastestTime = 0;  // seconds; 0 = no solve yet
        int64_t latestTime = 0;   // seconds
        int64_t latestWhen = 0;   // Unix time in seconds of the latest solve
        int32_t latestDayNum = 0;

        Stats() = default;
        // From the tokens of one stored entry: mode, slot, then the seven fields in order,
        // stopping at the first absent token; unreadable tokens read as 0.
        explicit Stats(const std::vector<std::string_view>& toks);

        // Appends "mode:slot:numStarts:numSolves:totalTime:fastestTime:latestTime:latestWhen:
        // latestDayNum" (no trailing separator).
        void Pack(std::string& builder, int mode, int slot) const;
        void RecordStart();
        void RecordFinish(int64_t time, int32_t dayNum);
        // Adds `s` into this record, keeping the fastest solve and the later of the two latest.
        void Add(const Stats& s);
        bool operator==(const Stats&) const = default;
    };

    static constexpr int MAX_STAT_MODES = 6;
    static constexpr int MAX_STAT_SLOTS = 6;

    // Leaderboard numbers: 0-4 solves per level (level - 1), then these three.
    static constexpr int DAILY_BOARD = 5;
    static constexpr int PYRAMIDS_BOARD = 6;
    static constexpr int BLOCKS_BOARD = 7;
    // Bricks of one pyramid.
    static constexpr int32_t PYRAMID_BRICKS = 36;

    // Where the scores for the leaderboards go (the game services install theirs); none: they
    // are dropped.
    using ScoreReporter = void (*)(int num, int64_t score);
    static inline ScoreReporter reportScore = nullptr;

    using StatsGrid = std::array<std::array<std::optional<Stats>, MAX_STAT_SLOTS>, MAX_STAT_MODES>;
    // The process-wide fields with their values at process start (defined after the class: a
    // definition inside it would need Stats complete, which clang does not grant there).
    struct ProcessFields;
    static ProcessFields processFields;
    // Row = game mode (row 0 holds the totals by level), column = slot: level - 1, or tower - 1
    // in the pyramid row. Entries are created on first access and never removed.
    static StatsGrid& allStats;

    // Reads the statistics line of the stored game state; malformed pieces are skipped.
    static void LoadState(std::string_view stateStr);
    // Appends the statistics line (without a line end).
    static std::string& SaveState(std::string& builder);

    // The current mode keeps statistics on the puzzle screen (Plain, Daily or Sagas).
    static bool HasStats();
    // Record of the current mode for `puzzle`: column sagaTower - 1 in the Sagas mode, else
    // the puzzle's level - 1. Created when absent.
    static Stats& GetStats(const Puzzle& puzzle);
    // Record of the current mode in column `slot`. Created when absent.
    static Stats& GetStats(int slot);
    // Totals record of the puzzle's level. Created when absent.
    static Stats& GetTotals(const Puzzle& puzzle);

    static void RecordStart(const Puzzle& puzzle);
    // Records a solve in the mode's record and the totals, reports achievements and scores.
    static void RecordFinish(const Puzzle& puzzle);
    // Reports the daily stars to the leaderboard, and to the achievements when `recordDaily`.
    static void CheckDaily(bool recordDaily);
    // Reports the pyramids built and the pyramid blocks to the leaderboards.
    static void CheckSagas();
    // Sends every leaderboard score again.
    static void FullCloudUpdate();

    // Solves of the totals row, levels Simple to Master.
    static int32_t TotalSolved();
    // Daily puzzles solved (stars).
    static int32_t DailyStars();
    // Whole pyramids solved, counted tower by tower.
    static int32_t PyramidsBuilt();
    // Pyramid bricks solved.
    static int32_t PyramidBlocks();

    // Empties the grid.
    static void Reset();

private:
    // The record at (mode, slot), created when absent. Indexes outside the grid get a scratch
    // record that is emptied on every such call and never stored.
    static Stats& Entry(int mode, int slot);
    // Sum of numSolves over the existing records of `mode`, columns [0, slotEnd).
    static int32_t SumSolves(int mode, int slotEnd);
    // Hands a score for leaderboard `num` to the installed reporter.
    static void ReportScore(int num, int64_t score);
};

struct Statistics::ProcessFields {
    StatsGrid allStats{};
    bool operator==(const ProcessFields&) const = default;
};
inline Statistics::ProcessFields Statistics::processFields;
inline Statistics::StatsGrid& Statistics::allStats = Statistics::processFields.allStats;

// The stored game state keeps these records on line 4, and a reset of the process empties
// them, in every program that uses them.
inline const bool statisticsRecordAdded = GameManager::AddStateRecord(4, &Statistics::SaveState, &Statistics::LoadState) &&
                                          ProcessState::AddReset("Statistics", &Statistics::Reset);
