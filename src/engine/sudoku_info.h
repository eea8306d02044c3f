#pragma once

#include <array>
#include <cstdint>

// The grading record of a solve: how many solutions were found and how much of each
// technique the search needed, and the difficulty level derived from those counts.
class SudokuInfo {
public:
    enum class Level : int32_t { None = 0, Simple = 1, Easy = 2, Medium = 3, Hard = 4, Master = 5 };
    enum class Reflection : int32_t {
        Full = 0, Cross = 1, Horiz = 2, Vert = 3, Rotate = 4, DiagUp = 5, DiagDown = 6, None = 7
    };

    // Display names by level; level 1 is shown as "Gentle".
    static const std::array<const char*, 6> levelNames;
    // Enumeration names, as written to analytics and the command line.
    static const char* LevelEnumName(Level level);
    // Parses an enumeration name ("Simple" ... "Master", "None"); false when unknown.
    static bool ParseLevel(const char* name, Level& level);

    Level level = Level::None;
    int32_t numSolutions = 0;
    int32_t numClues = 0;
    int32_t numHidden = 0;      // steps at which the hidden-single search left the queue non-empty
    int32_t numOneHidden = 0;   // steps at which it left exactly one entry
    int32_t numLocked = 0;      // steps at which locked candidates produced a naked single
    int32_t numGuesses = 0;
    Reflection reflection = Reflection::None;

    void Clear() { *this = SudokuInfo{}; }
    void CopyFrom(const SudokuInfo& info) { *this = info; }
    // Sets level from the counters; the first matching rule wins.
    void CalcLevel();
};
