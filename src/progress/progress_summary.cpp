/*
 * Turns a list of stored records into the few counts shown to the player. Of counts saved puzzles
 * by their keys and unpacks the game state record, then lets Statistics do the counting by loading
 * the state's statistics line into its shared table for a moment. Text and ShortText only format
 * the result.
 */
#include "progress_summary.h"

#include "model/game_manager.h"
#include "model/packer.h"
#include "model/stored_text.h"
#include "progress/statistics.h"

#include <exception>

namespace {

// "s12" passes; "s1" is too short and "state" has no digit after the s.
bool IsPuzzleKey(const std::string& key) {
    return key.size() >= 3 && key[0] == 's' && key[1] >= '0' && key[1] <= '9';
}

std::string Count(int32_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

ProgressSummary ProgressSummary::Of(const std::vector<ProgressBackup::Record>& records) {
    ProgressSummary summary;
    std::optional<std::string> state;
    for (const ProgressBackup::Record& r : records) {
        if (r.isInt) continue;
        if (IsPuzzleKey(r.key)) ++summary.savedPuzzles;
        if (r.key != GameManager::STATE_KEY) continue;
        try {
            state = GameManager::packer().Unpack(r.text);
        } catch (const std::exception&) {
            // A record that does not unpack counts as absent, and the loop goes on so that saved
            // puzzles are still counted.
            state.reset();
        }
    }
    if (!state) return summary;
    summary.stateReadable = true;

    // The counts are the game's own, read into its process-wide table of statistics: that is
    // kept and put back afterwards.
    const auto stats = Statistics::allStats;
    // LoadState overwrites only the entries its line names, so without the reset the device's own
    // counts would mix into the summary.
    Statistics::Reset();
    const auto lines = StoredText::Split(*state, '\n');
    // The statistics are the fourth line; a shorter state leaves the counts at zero.
    if (lines.size() >= 4) Statistics::LoadState(lines[3]);
    summary.puzzlesSolved = Statistics::TotalSolved();
    summary.dailyStars = Statistics::DailyStars();
    summary.pyramidBricks = Statistics::PyramidBlocks();
    Statistics::allStats = stats;
    return summary;
}

std::string ProgressSummary::Text() const {
    if (!stateReadable) return "no readable progress, " + Count(savedPuzzles, "saved puzzle", "saved puzzles");
    return Count(puzzlesSolved, "puzzle solved", "puzzles solved") + ", " +
           Count(dailyStars, "daily star", "daily stars") + ", " +
           Count(pyramidBricks, "pyramid brick", "pyramid bricks") + ", " +
           Count(savedPuzzles, "saved puzzle", "saved puzzles");
}

std::string ProgressSummary::ShortText() const {
    if (!stateReadable) return "no readable progress";
    return std::to_string(puzzlesSolved) + " solved, " + Count(dailyStars, "star", "stars") + ", " +
           Count(pyramidBricks, "brick", "bricks");
}
