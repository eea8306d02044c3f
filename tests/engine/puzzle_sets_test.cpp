#include "engine/solver.h"
#include "engine/sudoku_utils.h"
#include "support/puzzle_sets.h"
#include "support/grid_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace {

class PuzzleSets : public ::testing::TestWithParam<std::string> {};

// Every puzzle of `set` has exactly one solution: the solver must find it, keep the givens, and
// count one solution even when asked for up to ten. Sets of hard puzzles never grade as easy ones.
void ExpectEverySolvesUniquely(const PuzzleSet& set) {
    Solver solver;
    std::map<SudokuInfo::Level, int> levels;
    int failures = 0;
    for (size_t i = 0; i < set.puzzles.size(); ++i) {
        const Grid givens = SudokuUtils::Unpack(set.puzzles[i]);
        Grid g = givens;
        SudokuInfo info;
        const bool unique = solver.Solve(g, i % 7 == 0 ? 10 : 2, info);
        bool ok = unique && info.numSolutions == 1 && GridChecks::IsValidSolution(g) &&
                  info.numClues == SudokuUtils::NumDigits(givens) && info.level != SudokuInfo::Level::None;
        for (int c = 0; ok && c < 81; ++c) ok = givens[c] == 0 || givens[c] == g[c];
        if (!ok && ++failures <= 5)
            ADD_FAILURE() << set.name << " line " << i + 1 << ": " << set.puzzles[i] << " -> "
                          << info.numSolutions << " solutions";
        ++levels[info.level];
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(levels[SudokuInfo::Level::Simple] + levels[SudokuInfo::Level::Easy], 0);
}

// The whole shared sets, when they are there.
TEST_P(PuzzleSets, EveryPuzzleSolvesUniquely) {
    if (PuzzleSetDir().empty()) GTEST_SKIP() << "puzzle sets not found at " << NUMERELLA_DATA_DIR;
    const PuzzleSet set = LoadPuzzleSet(GetParam());
    ASSERT_GT(set.puzzles.size(), 300u) << set.name;
    ExpectEverySolvesUniquely(set);
}

// The committed sample of each set, always.
TEST_P(PuzzleSets, EverySamplePuzzleSolvesUniquely) {
    const PuzzleSet set = LoadPuzzleSetSample(GetParam());
    ASSERT_GE(set.puzzles.size(), 60u) << set.name;
    ExpectEverySolvesUniquely(set);
}

INSTANTIATE_TEST_SUITE_P(Shared, PuzzleSets, ::testing::ValuesIn(PuzzleSetFiles()),
                         [](const auto& paramInfo) {
                             std::string n = paramInfo.param.substr(0, paramInfo.param.find('_'));
                             return n;
                         });

}  // namespace
