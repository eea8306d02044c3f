#pragma once

#include "model/progress_backup.h"

#include <cstdint>
#include <string>
#include <vector>

// What a set of stored records holds, as a restore shows it to the player on each side:
// puzzles solved, daily stars, pyramid bricks and saved puzzles.
class ProgressSummary {
public:
    bool stateReadable = false;  // the game state record is there and unpacks
    int32_t puzzlesSolved = 0;
    int32_t dailyStars = 0;
    int32_t pyramidBricks = 0;
    int32_t savedPuzzles = 0;

    // Reads the records without touching the game's own progress (which it puts back as it was).
    static ProgressSummary Of(const std::vector<ProgressBackup::Record>& records);

    // "12 puzzles solved, 3 daily stars, 40 pyramid bricks, 2 saved puzzles".
    std::string Text() const;
    // "12 solved, 3 stars, 40 bricks", for a line of a small dialog.
    std::string ShortText() const;
};
