#pragma once

#include "engine/sudoku_utils.h"

#include <cstdint>
#include <optional>
#include <string>

class Puzzle;

// The last puzzle solved in each mode, kept for its review from the statistics: the givens, the
// player's time and the number of digits revealed by hints, under "lastSolved" + the mode's
// number as "<81 digits> <secs> <hints>".
class LastSolved {
public:
    class Entry {
    public:
        Grid givens{};
        int32_t secs = 0;
        int hints = 0;
    };

    static std::string Key(int32_t mode);
    static void Record(int32_t mode, const Puzzle& puzzle);
    // Nothing when none was recorded or the record cannot be read.
    static std::optional<Entry> Load(int32_t mode);
    // Reads one record's text; nothing when it is not one.
    static std::optional<Entry> Parse(const std::string& text);
};
