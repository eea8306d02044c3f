/*
 * Counts starts and solves, keeps solve times, and derives achievements and leaderboard scores
 * from them. The shared table allStats has a row per game mode and a column per slot, which is the
 * tower in the pyramid mode and the puzzle's level otherwise; one more row holds totals by level
 * over the modes. RecordFinish updates the mode's entry and the totals first and then reports from
 * the updated table. LoadState and SaveState turn the table into text and back, and
 * FullCloudUpdate sends the scores again from what is stored.
 */
#include "statistics.h"

#include "model/game_manager.h"
#include "model/puzzle.h"
#include "model/stored_text.h"
#include "model/unix_time.h"
#include "progress/achievements.h"

#include <limits>

namespace {

using GameMode = GameManager::GameMode;
using AchType = Achievements::AchType;

// The row of GameMode::None serves as the totals row, so the numeric values of GameMode are part
// of the stored form: changing them would assign saved entries to other modes.
constexpr int TOTALS_ROW = static_cast<int>(GameMode::None);
constexpr int DAILY_ROW = static_cast<int>(GameMode::Daily);
constexpr int SAGAS_ROW = static_cast<int>(GameMode::Sagas);
constexpr int NUM_LEVELS = 5;
constexpr int64_t SECS_PER_MINUTE = 60;

// Whole minutes of a solve, rounded up (61 s is 2 minutes).
int32_t CeilMinutes(int64_t secs) {
    // 60 s stays 1 minute and 0 s stays 0; only a remainder adds a minute.
    const int64_t minutes = secs / SECS_PER_MINUTE;
    return static_cast<int32_t>(secs % SECS_PER_MINUTE > 0 ? minutes + 1 : minutes);
}

int PuzzleLevel(const Puzzle& puzzle) { return static_cast<int>(puzzle.clueInfo.level); }

// a + b, held at the type's limit instead of overflowing: the counts come from the stored line,
// where a damaged record may hold any number.
template <typename T>
T SaturatingAdd(T a, T b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can overflow upwards only when b is positive, so the sign of b picks the limit. At
    // 2147483647 solves, one more leaves the count there.
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace

// ---- Stats ----

Statistics::Stats::Stats(const std::vector<std::string_view>& toks) {
    int32_t* const ints[] = {&numStarts, &numSolves};
    int64_t* const longs[] = {&totalTime, &fastestTime, &latestTime, &latestWhen};
    // Tokens 0 and 1 are the mode and slot, which LoadState has already used. The fields follow in
    // the order Pack writes them, and when a short record runs out of tokens the remaining fields
    // keep their initial values.
    size_t t = 2;
    for (int32_t* field : ints) {
        if (t >= toks.size()) return;
        *field = StoredText::ParseInt32(toks[t++]);
    }
    for (int64_t* field : longs) {
        if (t >= toks.size()) return;
        *field = StoredText::ParseInt64(toks[t++]);
    }
    if (t < toks.size()) latestDayNum = StoredText::ParseInt32(toks[t]);
}

void Statistics::Stats::Pack(std::string& builder, int mode, int slot) const {
    // The order is the stored format and must match the constructor. The day number is written
    // last, without a colon, and SaveState ends the record with a comma.
    for (const int64_t value : {int64_t{mode}, int64_t{slot}, int64_t{numStarts}, int64_t{numSolves}, totalTime,
                                fastestTime, latestTime, latestWhen}) {
        builder += std::to_string(value);
        builder += ':';
    }
    builder += std::to_string(latestDayNum);
}

void Statistics::Stats::RecordStart() { numStarts = SaturatingAdd(numStarts, 1); }

void Statistics::Stats::RecordFinish(int64_t time, int32_t dayNum) {
    numSolves = SaturatingAdd(numSolves, 1);
    totalTime = SaturatingAdd(totalTime, time);
    // Zero means that no time has been recorded yet, so the first solve sets it whatever its
    // length.
    if (fastestTime == 0 || time < fastestTime) fastestTime = time;
    latestTime = time;
    latestWhen = UnixTime::CurrentTimeSecs();
    latestDayNum = dayNum;
}

void Statistics::Stats::Add(const Stats& s) {
    numStarts = SaturatingAdd(numStarts, s.numStarts);
    numSolves = SaturatingAdd(numSolves, s.numSolves);
    totalTime = SaturatingAdd(totalTime, s.totalTime);
    // An entry without a time must not win as the fastest: 90 combined with 0 stays 90, while 90
    // combined with 75 becomes 75.
    if (fastestTime == 0 || (s.fastestTime > 0 && s.fastestTime < fastestTime)) fastestTime = s.fastestTime;
    // The three latest fields move together so that they describe the same solve; on equal times
    // this entry keeps its own.
    if (latestWhen < s.latestWhen) {
        latestTime = s.latestTime;
        latestWhen = s.latestWhen;
        latestDayNum = s.latestDayNum;
    }
}

// ---- stored form ----

void Statistics::LoadState(std::string_view stateStr) {
    for (const std::string_view piece : StoredText::Split(stateStr, ',')) {
        const std::vector<std::string_view> toks = StoredText::Split(piece, ':');
        // Skips pieces that name no mode and slot, such as an empty one after the last comma.
        if (toks.size() < 2) continue;
        const int32_t mode = StoredText::ParseInt32(toks[0]);
        const int32_t slot = StoredText::ParseInt32(toks[1]);
        if (mode < 0 || mode >= MAX_STAT_MODES || slot < 0 || slot >= MAX_STAT_SLOTS) continue;
        // Replaces the entry instead of adding to it, so the last of two records for the same
        // place wins. Entries not named in the line stay as they are; a caller that wants only the
        // line's content calls Reset first.
        allStats[mode][slot] = Stats(toks);
    }
}

std::string& Statistics::SaveState(std::string& builder) {
    for (int mode = 0; mode < MAX_STAT_MODES; ++mode) {
        for (int slot = 0; slot < MAX_STAT_SLOTS; ++slot) {
            if (!allStats[mode][slot]) continue;
            allStats[mode][slot]->Pack(builder, mode, slot);
            builder += ',';
        }
    }
    return builder;
}

// ---- records ----

Statistics::Stats& Statistics::Entry(int mode, int slot) {
    if (mode < 0 || mode >= MAX_STAT_MODES || slot < 0 || slot >= MAX_STAT_SLOTS) {
        static Stats scratch;
        // Out-of-range requests share this one object, cleared each time, so callers can write to
        // it without effect on the table. A reference to it must not be kept across another such
        // request.
        scratch = Stats();
        return scratch;
    }
    std::optional<Stats>& entry = allStats[mode][slot];
    // Asking for an entry is enough to create it, and SaveState then writes it even if its counts
    // are zero. Code that only wants to look should test allStats directly, as SumSolves does.
    if (!entry) entry.emplace();
    return *entry;
}

bool Statistics::HasStats() {
    return GameManager::mode == GameMode::Plain || GameManager::mode == GameMode::Daily ||
           GameManager::mode == GameMode::Sagas;
}

Statistics::Stats& Statistics::GetStats(const Puzzle& puzzle) {
    // Pyramid solves are kept per tower, not per level, which lets PyramidsBuilt count each tower
    // separately.
    if (GameManager::mode == GameMode::Sagas) return GetStats(GameManager::sagaTower - 1);
    return GetStats(PuzzleLevel(puzzle) - 1);
}

Statistics::Stats& Statistics::GetStats(int slot) { return Entry(static_cast<int>(GameManager::mode), slot); }

Statistics::Stats& Statistics::GetTotals(const Puzzle& puzzle) { return Entry(TOTALS_ROW, PuzzleLevel(puzzle) - 1); }

void Statistics::RecordStart(const Puzzle& puzzle) { GetStats(puzzle).RecordStart(); }

void Statistics::RecordFinish(const Puzzle& puzzle) {
    const int level = PuzzleLevel(puzzle);
    // A puzzle without a graded level has no column in the totals row and no leaderboard.
    if (level < 1 || level > NUM_LEVELS) return;
    const int64_t time = puzzle.secs;
    GetStats(puzzle).RecordFinish(time, puzzle.dayNum);
    Stats& totals = GetTotals(puzzle);
    totals.RecordFinish(time, puzzle.dayNum);
    // Summed after both records are updated, so the achievement for the number of solves includes
    // this one.
    const int32_t total = SumSolves(TOTALS_ROW, MAX_STAT_SLOTS);

    Achievements::Achieved(AchType::Level, level);
    Achievements::Achieved(AchType::Time, CeilMinutes(time));
    Achievements::Achieved(AchType::Completes, total);
    ReportScore(level - 1, totals.numSolves);

    if (GameManager::mode == GameMode::Daily) CheckDaily(true);
    if (GameManager::mode == GameMode::Sagas) CheckSagas();
}

// ---- achievements and leaderboards ----

int32_t Statistics::SumSolves(int mode, int slotEnd) {
    int32_t sum = 0;
    for (int slot = 0; slot < slotEnd; ++slot) {
        if (allStats[mode][slot]) sum = SaturatingAdd(sum, allStats[mode][slot]->numSolves);
    }
    return sum;
}

// A finish is recorded in its mode's row and again in the totals row; summing the totals row alone
// counts it once.
int32_t Statistics::TotalSolved() { return SumSolves(TOTALS_ROW, NUM_LEVELS); }

int32_t Statistics::DailyStars() { return SumSolves(DAILY_ROW, MAX_STAT_SLOTS); }

int32_t Statistics::PyramidBlocks() { return SumSolves(SAGAS_ROW, MAX_STAT_SLOTS); }

int32_t Statistics::PyramidsBuilt() {
    int32_t built = 0;
    for (const std::optional<Stats>& tower : allStats[SAGAS_ROW]) {
        // Divided for each tower before adding, so half a pyramid in each of two towers does not
        // make a whole one.
        if (tower) built += tower->numSolves / PYRAMID_BRICKS;
    }
    return built;
}

// With recordDaily false only the score is sent, which lets FullCloudUpdate repeat it without
// reporting the achievement.
void Statistics::CheckDaily(bool recordDaily) {
    const int32_t stars = DailyStars();
    if (recordDaily) Achievements::Achieved(AchType::Stars, stars);
    ReportScore(DAILY_BOARD, stars);
}

void Statistics::CheckSagas() {
    ReportScore(PYRAMIDS_BOARD, PyramidsBuilt());
    ReportScore(BLOCKS_BOARD, PyramidBlocks());
}

void Statistics::FullCloudUpdate() {
    for (int column = 0; column < NUM_LEVELS; ++column) {
        // Levels with no entry are skipped, so no zero score is sent for a level that was never
        // played.
        if (allStats[TOTALS_ROW][column]) ReportScore(column, allStats[TOTALS_ROW][column]->numSolves);
    }
    CheckDaily(false);
    CheckSagas();
}

void Statistics::ReportScore(int num, int64_t score) {
    // The hook is optional: while none is set, scores are dropped here and the local statistics
    // work as usual.
    if (reportScore) reportScore(num, score);
}

// Assigning the whole struct also covers any field added to it later.
void Statistics::Reset() { processFields = {}; }
