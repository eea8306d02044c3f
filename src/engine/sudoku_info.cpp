/*
 * Turns a solve's counters into a difficulty level and converts levels to and from text. Both name
 * tables are indexed by Level's numeric value, so their order must follow the enum.
 */
#include "sudoku_info.h"

#include <cstring>

const std::array<const char*, 6> SudokuInfo::levelNames = {"None", "Gentle", "Easy",
                                                           "Medium", "Hard", "Master"};

namespace {
constexpr std::array<const char*, 6> levelEnumNames = {"None", "Simple", "Easy",
                                                       "Medium", "Hard", "Master"};
}

const char* SudokuInfo::LevelEnumName(Level level) {
    const int i = static_cast<int>(level);
    return i >= 0 && i < 6 ? levelEnumNames[i] : "None";
}

bool SudokuInfo::ParseLevel(const char* name, Level& level) {
    for (int i = 0; i < 6; ++i) {
        // Case-sensitive exact match, so "Gentle" is rejected; on failure the caller's level stays
        // unchanged.
        if (std::strcmp(name, levelEnumNames[i]) == 0) {
            level = static_cast<Level>(i);
            return true;
        }
    }
    return false;
}

void SudokuInfo::CalcLevel() {
    // Order matters, as later thresholds are looser: with no guesses, locked or one-entry steps,
    // numHidden 5 gives Medium even at 50 clues.
    if (numGuesses >= 1) level = Level::Master;
    else if (numLocked >= 1) level = Level::Hard;
    else if (numHidden > 8) level = Level::Hard;
    else if (numOneHidden >= 1) level = Level::Hard;
    else if (numHidden > 4) level = Level::Medium;
    else if (numClues <= 35) level = Level::Medium;
    else if (numHidden > 2) level = Level::Easy;
    else if (numClues <= 47) level = Level::Easy;
    else level = Level::Simple;
}
