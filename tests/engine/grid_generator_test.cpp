#include "engine/grid_generator.h"
#include "engine/sudoku_utils.h"
#include "platform/random.h"
#include "support/scripted_random.h"
#include "support/grid_checks.h"
#include "support/seeded_random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Draws = std::vector<std::pair<int, int>>;

// Over many seeds, including ones on which a later digit finds no room and the whole grid
// starts over, the result is a valid grid and the same seed always gives the same grid.
TEST(GridGenerator, SeedsGiveValidReproducibleGrids) {
    SeededRandom random;
    std::set<std::string> distinct;
    int restarts = 0;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        random.rnd.Seed(seed);
        GridGenerator first;
        while (!first.PlaceDigit(1)) {
            ++restarts;
            ASSERT_EQ(first.solution, Grid{}) << "a failed attempt must leave the grid empty";
        }
        ASSERT_TRUE(GridChecks::IsValidSolution(first.solution)) << SudokuUtils::Pack(first.solution);

        random.rnd.Seed(seed);
        GridGenerator second;
        const Grid& again = second.MakeSolution();
        EXPECT_EQ(&again, &second.solution);
        EXPECT_EQ(again, first.solution) << "seed " << seed;
        distinct.insert(SudokuUtils::Pack(again));
    }
    EXPECT_GT(restarts, 0) << "no seed exercised a restart";
    EXPECT_EQ(distinct.size(), 200u);
}

// With every draw 0 (the highest free column first) the 1s go down the grid as worked out by
// hand: a column refused in a row is not tried again there, each draw is over the columns
// still untried, and the last row, with one column left, draws nothing.
TEST(GridGenerator, FirstDigitDrawsOverTheUntriedColumns) {
    ScriptedRandom script;
    GridGenerator gen;
    ASSERT_TRUE(gen.PlaceDigitRows(1, 0, 511));
    const int expectedColumns[9] = {8, 5, 2, 7, 4, 1, 6, 3, 0};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(gen.solution[r * 9 + c], c == expectedColumns[r] ? 1 : 0) << r << ", " << c;
    const Draws expected = {
        {0, 9},                          // row 0: column 8
        {0, 8}, {0, 7}, {0, 6},          // row 1: 7 and 6 share the 1's box, 5 fits
        {0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3},  // row 2: 7, 6, 4, 3 refused, 2 fits
        {0, 6},                          // row 3: column 7
        {0, 5}, {0, 4},                  // row 4: 6 refused, 4 fits
        {0, 4}, {0, 3}, {0, 2},          // row 5: 6 and 3 refused, 1 fits
        {0, 3},                          // row 6: column 6
        {0, 2},                          // row 7: column 3; row 8 takes column 0 undrawn
    };
    EXPECT_EQ(script.requests, expected);
}

TEST(GridGenerator, LastRowPlacesItsOnlyColumnWithoutADraw) {
    ScriptedRandom script;
    GridGenerator gen;
    EXPECT_TRUE(gen.PlaceDigitRows(4, 8, 1 << 6));
    EXPECT_EQ(gen.solution[8 * 9 + 6], 4);
    EXPECT_TRUE(script.requests.empty());
    // Past the last row there is nothing left to place.
    EXPECT_TRUE(gen.PlaceDigitRows(4, 9, 0));
}

// A column that fails in one row stays available to the rows below it: the next row gets
// this row's columns minus the one chosen, not what is left of the row's trial set.
TEST(GridGenerator, ColumnRejectedInARowStaysFreeForTheNextRow) {
    ScriptedRandom script({0});  // draw 0: the highest free column first
    GridGenerator gen;
    gen.solution[7 * 9 + 6] = 9;  // (7, 6) is taken
    EXPECT_TRUE(gen.PlaceDigitRows(1, 7, (1 << 2) | (1 << 6)));
    EXPECT_EQ(gen.solution[7 * 9 + 2], 1);
    EXPECT_EQ(gen.solution[8 * 9 + 6], 1);
    EXPECT_EQ(script.requests, (Draws{{0, 2}}));
}

TEST(GridGenerator, FailedRowsAreEmptiedAgain) {
    ScriptedRandom script;
    GridGenerator gen;
    gen.solution[8 * 9 + 0] = 5;
    gen.solution[8 * 9 + 1] = 6;
    // Row 7 may take column 0 or 1, but row 8 then finds its last column taken either way.
    EXPECT_FALSE(gen.PlaceDigitRows(2, 7, 3));
    Grid expected{};
    expected[8 * 9 + 0] = 5;
    expected[8 * 9 + 1] = 6;
    EXPECT_EQ(gen.solution, expected);
}

TEST(GridGenerator, CanPlaceChecksTheCellAndTheBoxRowsAbove) {
    GridGenerator gen;
    gen.solution[3 * 9 + 4] = 7;  // (3, 4), in box 4
    gen.solution[5 * 9 + 0] = 2;  // (5, 0), in box 3
    struct Case {
        int digit, row, col;
        bool expected;
    } cases[] = {
        {7, 4, 3, false},  // a 7 above in the same box
        {7, 5, 5, false},  // two rows above, still the same box
        {7, 4, 6, true},   // box 5: the 7 is in another box
        {7, 2, 3, true},   // box 1: the 7 is below, in another band
        {2, 4, 1, true},   // the 2 of box 3 is below this row; rows are filled top down
        {3, 3, 4, false},  // the cell itself is taken
        {7, 0, 0, true},
        {7, 9, 0, false},  // outside the grid
        {7, 0, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gen.CanPlace(c.digit, c.row, c.col), c.expected)
            << c.digit << " at (" << c.row << ", " << c.col << ")";
}

// Seed -> grid pins the draw order: these grids must never change.
TEST(GridGenerator, GoldenGrids) {
    SeededRandom random;
    const std::pair<uint32_t, const char*> golden[] = {
        {0, "476512389381694527592873614923746851615938742847125963738451296264389175159267438"},
        {123456789,
         "875642931469531287123987456751293648236478195984165372518324769642759813397816524"},
    };
    for (const auto& [seed, grid] : golden) {
        random.rnd.Seed(seed);
        GridGenerator gen;
        EXPECT_EQ(SudokuUtils::Pack(gen.MakeSolution()), grid) << "seed " << seed;
    }
}

}  // namespace
