#pragma once

#include <string>
#include <vector>

// Reads the shared puzzle sets: one 81-character puzzle per line.
struct PuzzleSet {
    std::string name;
    std::vector<std::string> puzzles;
};

// The folder of the sets, or an empty string when it is not there.
std::string PuzzleSetDir();
// Loads one set by file name; empty when the file cannot be read.
PuzzleSet LoadPuzzleSet(const std::string& fileName);
// The sample of one set committed with the tests (its first lines), always there.
PuzzleSet LoadPuzzleSetSample(const std::string& fileName);
// The file names of the three shared sets.
const std::vector<std::string>& PuzzleSetFiles();
