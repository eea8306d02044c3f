#include "engine/grid_generator.h"
#include "engine/solver.h"
#include "engine/sudoku_info.h"
#include "engine/sudoku_utils.h"
#include "engine/trial_solver.h"
#include "support/seeded_random.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

using Level = SudokuInfo::Level;
using Logic = TrialSolver::Logic;

const std::string kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

void ExpectSameGrading(const SudokuInfo& got, const SudokuInfo& want) {
    EXPECT_EQ(got.level, want.level);
    EXPECT_EQ(got.numSolutions, want.numSolutions);
    EXPECT_EQ(got.numClues, want.numClues);
    EXPECT_EQ(got.numHidden, want.numHidden);
    EXPECT_EQ(got.numOneHidden, want.numOneHidden);
    EXPECT_EQ(got.numLocked, want.numLocked);
    EXPECT_EQ(got.numGuesses, want.numGuesses);
}

// Trials dug out of generated grids as the generator digs, one random cell at a time, a
// removal kept while the puzzle has one solution, each settled both ways: the logical steps
// must grade as the solver does whenever the solver needs no guess, stop exactly when it
// would guess, and stop early only for a trial graded above the ceiling; the search must find
// a second solution exactly when the solver counts two; a remembered second solution must
// never be claimed for a trial the solver finds unique.
TEST(TrialSolver, SettlesTrialsAsTheSolverDoes) {
    SeededRandom random;
    Solver solver;
    TrialSolver trials;
    int tried = 0, solved = 0, harder = 0, uniqueGuessing = 0, several = 0, known = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        random.rnd.Seed(seed * 104729);
        GridGenerator grids;
        const Grid solution = grids.MakeSolution();
        trials.UseSolution(solution);
        for (int dig = 0; dig < 3; ++dig) {
            std::array<int, 81> order;
            std::iota(order.begin(), order.end(), 0);
            SudokuUtils::RandomOrder(order);
            Grid puzzle = solution;
            for (int cell : order) {
                Grid givens = puzzle;
                givens[cell] = 0;
                SCOPED_TRACE("seed " + std::to_string(seed) + ": " + SudokuUtils::Pack(givens));
                Grid solvedGrid = givens;
                SudokuInfo want;
                const bool unique = solver.Solve(solvedGrid, 2, want);
                if (unique) puzzle = givens;

                if (trials.KnownSecondSolution(givens)) {
                    EXPECT_FALSE(unique);
                    ++known;
                }
                // Every other trial with no ceiling, the rest with one of the four below.
                ++tried;
                const Level ceiling = tried % 2 ? Level::Master : static_cast<Level>(1 + tried / 2 % 4);
                SudokuInfo got;
                const Logic logic = trials.SolveLogically(givens, ceiling, got);
                ASSERT_NE(logic, Logic::NoSolution);
                if (logic == Logic::Harder) {
                    EXPECT_TRUE(!unique || want.level > ceiling);
                    ++harder;
                    continue;
                }
                if (want.numGuesses == 0) {
                    ASSERT_EQ(logic, Logic::Solved);
                    EXPECT_LE(want.level, ceiling);
                    ExpectSameGrading(got, want);
                    ++solved;
                    continue;
                }
                ASSERT_EQ(logic, Logic::NeedsGuess);
                const bool second = trials.HasSecondSolution();
                EXPECT_EQ(second, !unique);
                several += second;
                uniqueGuessing += !second;
            }
        }
    }
    // Every regime was met often.
    EXPECT_GT(solved, 3000);
    EXPECT_GT(harder, 1000);
    EXPECT_GT(uniqueGuessing, 50);
    EXPECT_GT(several, 1000);
    EXPECT_GT(known, 50);
}

TEST(TrialSolver, ClashingGivensHaveNoSolution) {
    std::string text = kSolved;
    text[1] = '5';  // the row's first digit again
    for (int c = 20; c < 81; ++c) text[c] = '.';
    TrialSolver trials;
    trials.UseSolution(SudokuUtils::Unpack(kSolved));
    SudokuInfo info;
    EXPECT_EQ(trials.SolveLogically(SudokuUtils::Unpack(text), Level::Master, info), Logic::NoSolution);
}

// The grid holds 6 7 / 7 6 at rows 0 and 3, columns 3 and 4 (two boxes): without those four
// givens, swapping them is a second solution, and exactly those cells differ.
TEST(TrialSolver, RemembersWhereASecondSolutionDiffers) {
    const Grid solution = SudokuUtils::Unpack(kSolved);
    const int corners[] = {3, 4, 30, 31};
    Grid givens = solution;
    for (int c : corners) givens[c] = 0;

    TrialSolver trials;
    trials.UseSolution(solution);
    EXPECT_FALSE(trials.KnownSecondSolution(givens));
    SudokuInfo info;
    ASSERT_EQ(trials.SolveLogically(givens, Level::Master, info), Logic::NeedsGuess);
    ASSERT_TRUE(trials.HasSecondSolution());

    struct Case {
        const char* name;
        std::vector<int> emptied, restored;
        bool known;
    } cases[] = {
        {"the same trial", {}, {}, true},
        {"more cells empty", {0, 80, 40}, {}, true},
        {"one corner given again", {0, 80}, {31}, false},
    };
    for (const Case& c : cases) {
        Grid g = givens;
        for (int cell : c.emptied) g[cell] = 0;
        for (int cell : c.restored) g[cell] = solution[cell];
        EXPECT_EQ(trials.KnownSecondSolution(g), c.known) << c.name;
    }

    // The same grid again keeps what was found; another grid starts with nothing known.
    trials.UseSolution(solution);
    EXPECT_TRUE(trials.KnownSecondSolution(givens));
    Grid other = solution;
    std::swap(other[0], other[1]);
    trials.UseSolution(other);
    EXPECT_FALSE(trials.KnownSecondSolution(givens));
}

}  // namespace
