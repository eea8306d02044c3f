/*
 * Checks the pages a SolveReview builds for a puzzle: page 0 sums up the solution and page n
 * explains step n. The tests unpack a grid, pass a time in seconds and a hint count, move between
 * pages, then read the title, text, detail and cells of the page they stand on. Cells are numbered
 * 0 to 80 row by row, so row 9, column 2 is 8 * 9 + 1 = 73.
 */
#include "model/solve_review.h"

#include "engine/sudoku_utils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Style = SolveReview::CellStyle;

// A numbered Master puzzle: 55 steps, a hidden single at step 3 (r9c2 = 3 in row 9), locked
// candidates at step 17 (the 6 of column 5 kept to box 2) and a guess at step 18.
const std::string kMaster = "8.......7..3.7.8...7....15....648....8.15.64....7.3....98.2..3...1.3.5..6.......4";
// A full grid unrelated to kMaster: it starts with 5 where kMaster gives 8. Emptying one cell
// leaves a puzzle of a single step.
const std::string kSolved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

int CountStyle(const SolveReview& r, Style style) {
    int n = 0;
    for (const auto& look : r.Cells()) n += look.style == style;
    return n;
}

TEST(SolveReview, PagesFromTheSummaryThroughEveryStepAndNoFurther) {
    SolveReview r(SudokuUtils::Unpack(kMaster), 3725, 0);
    ASSERT_TRUE(r.Ok());
    // The 55 steps plus the summary, so the last page number is 55.
    EXPECT_EQ(r.PageCount(), 56);
    EXPECT_EQ(r.HardestPage(), 18);
    EXPECT_FALSE(r.Back());
    EXPECT_EQ(r.Title(), "Review: Master puzzle");
    // 42 + 11 + 1 make 54 steps and the guess is the 55th; 3725 seconds are 3600 + 2 * 60 + 5.
    EXPECT_EQ(r.Text(),
              "Solved in 55 steps: 42 naked singles, 11 hidden singles and 1 locked candidates step.\n"
              "Guesses needed: 1. The hardest is step 18, a guess.\nYour time: 1:02:05, hints: 0.");
    EXPECT_EQ(r.Detail(), "");
    // The summary shows the solved grid: givens and the digits the path filled.
    EXPECT_EQ(CountStyle(r, Style::Given), 27);
    EXPECT_EQ(CountStyle(r, Style::Earlier), 54) << "54 placements and one removal";

    // GoTo clamps to the ends: 1000 lands on the last step and -3 on the summary.
    r.GoTo(1000);
    EXPECT_EQ(r.Page(), 55);
    EXPECT_FALSE(r.Next());
    r.GoTo(-3);
    EXPECT_EQ(r.Page(), 0);
    ASSERT_TRUE(r.Next());
    EXPECT_EQ(r.Title(), "Step 1 of 55: Naked single");
}

// What each kind of step marks on the grid, and the grid before it.
TEST(SolveReview, EachStepMarksItsCellsAndGroups) {
    SolveReview r(SudokuUtils::Unpack(kMaster), 0, 2);
    r.GoTo(3);
    auto cells = r.Cells();
    EXPECT_EQ(r.Detail(), "row 9, column 2: 3, its one place in row 9");
    EXPECT_EQ(cells[73].style, Style::Placed);
    EXPECT_EQ(cells[73].digit, 3);
    for (int c = 72; c < 81; ++c) EXPECT_TRUE(cells[c].inGroup) << c;
    // Cell 64 is r8c2, in the same column and box as the placed cell: only the row that gives the
    // reason is marked.
    EXPECT_FALSE(cells[64].inGroup);
    EXPECT_EQ(CountStyle(r, Style::Earlier), 2) << "the two steps before it";
    EXPECT_EQ(CountStyle(r, Style::Empty), 81 - 27 - 3);

    r.GoTo(17);
    cells = r.Cells();
    EXPECT_EQ(r.Title(), "Step 17 of 55: Locked candidates");
    EXPECT_EQ(r.Text(), "In this column the 6 can only be\nin one box, so it is not\nallowed anywhere else in the box.");
    // r1c6, r2c6 and r3c6 lie in box 2 but outside column 5, so they lose the 6.
    for (const int c : {5, 14, 23}) {
        EXPECT_EQ(cells[c].style, Style::Removed) << c;
        EXPECT_EQ(cells[c].mark, 6);
    }
    // r1c5 and r3c5 can still take the 6; r2c5 between them is the given 7.
    for (const int c : {4, 22}) EXPECT_EQ(cells[c].style, Style::Locked) << c;
    EXPECT_TRUE(cells[76].inGroup) << "column 5";
    EXPECT_TRUE(cells[3].inGroup) << "box 2";

    r.GoTo(18);
    cells = r.Cells();
    EXPECT_EQ(cells[4].style, Style::Guess);
    EXPECT_EQ(cells[4].digit, 6);
    EXPECT_EQ(r.Detail(), "row 1, column 5: 1 or 6; the solution's branch takes 6");
    for (const auto& look : cells) EXPECT_FALSE(look.inGroup) << "a guess rests on no group";
}

TEST(SolveReview, LogicAloneAndPuzzlesWithoutOneSolution) {
    std::string oneEmpty = kSolved;
    oneEmpty[0] = '.';
    SolveReview simple(SudokuUtils::Unpack(oneEmpty), 59, 1);
    EXPECT_EQ(simple.Text(),
              "Solved in 1 step: 1 naked single, 0 hidden singles and 0 locked candidates steps.\n"
              "Solved by logic alone. The hardest is step 1, a naked single.\nYour time: 0:59, hints: 1.");

    // An empty grid has many solutions, so only the summary page exists and no digit is shown.
    SolveReview none(SudokuUtils::Unpack(std::string(81, '.')), 0, 0);
    EXPECT_FALSE(none.Ok());
    EXPECT_EQ(none.PageCount(), 1);
    EXPECT_EQ(none.HardestPage(), 0);
    EXPECT_FALSE(none.Next());
    EXPECT_EQ(none.Text(), "This puzzle has no single solution to explain.");
    EXPECT_EQ(CountStyle(none, Style::Empty), 81);
}

}  // namespace
