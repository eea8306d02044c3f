/*
 * Checks what Solver::Solve returns, writes into the grid and counts in SudokuInfo, for complete,
 * empty, clashing, unique and many-solution grids. Solve's result means that exactly one solution
 * was counted within the limit, so most cases check it together with numSolutions. A small
 * backtracking counter, independent of the solver, supplies the expected counts for random sets of
 * givens. The remaining tests need no solver: they fill SudokuInfo by hand to pin the grading
 * boundaries, the level names, and copying and clearing.
 */
#include "engine/solver.h"
#include "engine/sudoku_info.h"
#include "engine/sudoku_utils.h"
#include "platform/random.h"
#include "support/grid_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// A 17-clue puzzle with one solution.
const std::string kUnique =
    ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";

// Plain backtracking count, fewest candidates first, stopping at `limit`: a reference the
// solver's own counts are checked against.
int ReferenceCount(Grid& g, int limit) {
    // An empty cell has at most 9 candidates, so starting at 10 lets the first empty cell win.
    int bestCell = -1, bestMask = 0, bestN = 10;
    for (int c = 0; c < 81; ++c) {
        if (g[c] > 0) continue;
        int used = 0;
        for (int p : SudokuUtils::linkCells[c])
            if (g[p] > 0) used |= 1 << (g[p] - 1);
        // Bit d-1 stands for digit d. Peers holding 1, 2 and 3 give used = 7, so the mask is 504
        // and six candidates remain.
        const int mask = 511 & ~used;
        const int n = __builtin_popcount(mask);
        if (n < bestN) { bestN = n; bestCell = c; bestMask = mask; }
        // An empty cell without candidates ends this branch before g has been changed, so there is
        // nothing to undo.
        if (n == 0) return 0;
    }
    // No empty cell is left, which counts as one solution. Filled cells are not compared with each
    // other, so the givens passed in must not clash.
    if (bestCell < 0) return 1;
    int total = 0;
    for (int d = 1; d <= 9 && total < limit; ++d) {
        if (!(bestMask & (1 << (d - 1)))) continue;
        g[bestCell] = d;
        // Passing on only what remains of the limit keeps the total from exceeding it: with limit
        // 10 and 7 found, the next branch may add at most 3.
        total += ReferenceCount(g, limit - total);
    }
    // The cell is emptied again so that the caller's next digit sees the grid as it was.
    g[bestCell] = 0;
    return total;
}

TEST(Solver, CompleteGridNeedsNoTechnique) {
    Grid g = SudokuUtils::Unpack(kSolved);
    Solver solver;
    SudokuInfo info;
    EXPECT_TRUE(solver.Solve(g, 2, info));
    EXPECT_EQ(SudokuUtils::Pack(g), kSolved);
    EXPECT_EQ(info.numSolutions, 1);
    EXPECT_EQ(info.numClues, 81);
    EXPECT_EQ(info.numHidden + info.numOneHidden + info.numLocked + info.numGuesses, 0);
    EXPECT_EQ(info.level, SudokuInfo::Level::Simple);
    EXPECT_EQ(info.reflection, SudokuInfo::Reflection::None);
}

TEST(Solver, EmptyGridHasTwoSolutionsAndKeepsTheFirst) {
    Grid g{};
    Solver solver;
    SudokuInfo info;
    EXPECT_FALSE(solver.Solve(g, 2, info));
    EXPECT_EQ(info.numSolutions, 2);
    EXPECT_EQ(info.level, SudokuInfo::Level::None);
    EXPECT_EQ(info.numClues, 0);
    // With no givens every cell has nine candidates, so nothing is forced and at least one guess
    // is needed.
    EXPECT_GE(info.numGuesses, 1);
    EXPECT_TRUE(GridChecks::IsValidSolution(g));
}

TEST(Solver, ClashingGivensHaveNoSolutionAndLeaveTheGridAlone) {
    std::string text = kUnique;
    // Cells 0 and 8 are both empty in kUnique and share row 0, so the two 5s clash.
    text[0] = '5';
    text[8] = '5';
    const Grid givens = SudokuUtils::Unpack(text);
    Grid g = givens;
    Solver solver;
    SudokuInfo info;
    EXPECT_FALSE(solver.Solve(g, 2, info));
    EXPECT_EQ(info.numSolutions, 0);
    EXPECT_EQ(info.level, SudokuInfo::Level::None);
    EXPECT_EQ(g, givens);
}

TEST(Solver, UniquePuzzleExploredToTheEndWithAHighLimit) {
    const Grid givens = SudokuUtils::Unpack(kUnique);
    Grid g = givens;
    Solver solver;
    SudokuInfo info;
    // The limit of 10 is never reached here, so the search has to run out of branches before it
    // can report one solution.
    EXPECT_TRUE(solver.Solve(g, 10, info));
    EXPECT_EQ(info.numSolutions, 1);
    EXPECT_EQ(info.numClues, 17);
    EXPECT_NE(info.level, SudokuInfo::Level::None);
    EXPECT_TRUE(GridChecks::IsValidSolution(g));
    EXPECT_TRUE(GridChecks::KeepsGivens(givens, g));

    // The same solver instance gives the same answer again: nothing leaks between solves.
    Grid again = givens;
    SudokuInfo second;
    EXPECT_TRUE(solver.Solve(again, 10, second));
    EXPECT_EQ(again, g);
    EXPECT_EQ(second.numGuesses, info.numGuesses);
    EXPECT_EQ(second.numHidden, info.numHidden);
}

TEST(Solver, LimitOfOneStopsAtTheFirstSolution) {
    Grid g{};
    Solver solver;
    SudokuInfo info;
    // True on an empty grid: with a limit of 1 the result can't tell a unique puzzle from one with
    // many solutions. That takes a limit of at least 2.
    EXPECT_TRUE(solver.Solve(g, 1, info));
    EXPECT_EQ(info.numSolutions, 1);
    EXPECT_TRUE(GridChecks::IsValidSolution(g));
}

// Puzzles with many solutions, made by keeping a few givens of a known solution: the
// solver's count at each limit must match the reference count.
TEST(Solver, CountsSolutionsUpToTheLimitLikeAPlainSearch) {
    const Grid solution = SudokuUtils::Unpack(kSolved);
    Random rnd(2024);
    Solver solver;
    for (int trial = 0; trial < 300; ++trial) {
        Grid givens{};
        // Runs from 18 to 37 draws. A cell may be drawn twice, so the number of distinct givens
        // can be lower.
        const int keep = 18 + trial % 20;
        for (int k = 0; k < keep; ++k) {
            const int c = rnd.Range(0, 81);
            givens[c] = solution[c];
        }
        for (int limit : {1, 2, 10}) {
            Grid ref = givens;
            // Never 0, as the givens come from kSolved and so have at least that solution.
            const int expected = ReferenceCount(ref, limit);
            Grid g = givens;
            SudokuInfo info;
            const bool unique = solver.Solve(g, limit, info);
            ASSERT_EQ(info.numSolutions, expected) << SudokuUtils::Pack(givens) << " limit " << limit;
            EXPECT_EQ(unique, expected == 1);
            // Holds for non-unique puzzles too: g ends up with a full solution even when Solve
            // returns false.
            EXPECT_TRUE(GridChecks::IsValidSolution(g));
            EXPECT_TRUE(GridChecks::KeepsGivens(givens, g));
        }
    }
}

struct GradeCase {
    int clues, hidden, oneHidden, locked, guesses;
    SudokuInfo::Level level;
};

class Grading : public ::testing::TestWithParam<GradeCase> {};

TEST_P(Grading, FirstMatchingRuleWins) {
    const auto& p = GetParam();
    SudokuInfo info;
    info.numClues = p.clues;
    info.numHidden = p.hidden;
    info.numOneHidden = p.oneHidden;
    info.numLocked = p.locked;
    info.numGuesses = p.guesses;
    info.CalcLevel();
    EXPECT_EQ(info.level, p.level);
}

using L = SudokuInfo::Level;
// Neighbouring rows sit on either side of a boundary: 48 clues with 2 hidden is Simple, while 47
// clues or 3 hidden is Easy. At 60 clues, 8 hidden is still Medium and 9 is Hard. The last row has
// high counts throughout, and its single guess still makes it Master.
INSTANTIATE_TEST_SUITE_P(Boundaries, Grading,
                         ::testing::Values(GradeCase{48, 2, 0, 0, 0, L::Simple},
                                           GradeCase{81, 0, 0, 0, 0, L::Simple},
                                           GradeCase{47, 2, 0, 0, 0, L::Easy},
                                           GradeCase{48, 3, 0, 0, 0, L::Easy},
                                           GradeCase{36, 3, 0, 0, 0, L::Easy},
                                           GradeCase{36, 4, 0, 0, 0, L::Easy},
                                           GradeCase{35, 0, 0, 0, 0, L::Medium},
                                           GradeCase{60, 5, 0, 0, 0, L::Medium},
                                           GradeCase{60, 8, 0, 0, 0, L::Medium},
                                           GradeCase{60, 9, 0, 0, 0, L::Hard},
                                           GradeCase{60, 2, 1, 0, 0, L::Hard},
                                           GradeCase{60, 0, 0, 1, 0, L::Hard},
                                           GradeCase{60, 0, 0, 0, 1, L::Master},
                                           GradeCase{17, 20, 5, 3, 1, L::Master}));

TEST(SudokuInfo, NamesAndReset) {
    EXPECT_STREQ(SudokuInfo::levelNames[1], "Gentle");
    EXPECT_STREQ(SudokuInfo::levelNames[5], "Master");
    EXPECT_STREQ(SudokuInfo::LevelEnumName(L::Simple), "Simple");
    SudokuInfo::Level parsed{};
    EXPECT_TRUE(SudokuInfo::ParseLevel("Hard", parsed));
    EXPECT_EQ(parsed, L::Hard);
    // ParseLevel takes the enumerator names, not the wording in levelNames, so "Gentle" is
    // refused.
    EXPECT_FALSE(SudokuInfo::ParseLevel("Gentle", parsed));

    SudokuInfo info;
    info.numGuesses = 3;
    info.level = L::Master;
    info.reflection = SudokuInfo::Reflection::Cross;
    SudokuInfo copy;
    copy.CopyFrom(info);
    EXPECT_EQ(copy.reflection, SudokuInfo::Reflection::Cross);
    EXPECT_EQ(copy.numGuesses, 3);
    // The copy is checked before this call, while info still holds the values it was copied from.
    info.Clear();
    EXPECT_EQ(info.level, L::None);
    EXPECT_EQ(info.numGuesses, 0);
    EXPECT_EQ(info.reflection, SudokuInfo::Reflection::None);
}

}  // namespace
