#include "engine/hinter.h"
#include "engine/solver.h"
#include "engine/sudoku_state.h"
#include "engine/sudoku_utils.h"
#include "support/puzzle_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using Reason = Hinter::Reason;

const std::string kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// No single of either kind; the first two-candidate cell from cell 0 is 33, from 34 on it is 69.
const std::string kNoSingles =
    "....4...1.3.6.....8........1.9..5.........87....2......7....26.5...94.........3..";

std::string With(std::string grid, int cell, char ch) {
    grid[cell] = ch;
    return grid;
}

Grid WithValue(const std::string& grid, int cell, int value) {
    Grid g = SudokuUtils::Unpack(grid);
    g[cell] = value;
    return g;
}

struct Expected {
    int cell;
    Reason reason;
    int extra;
};

void ExpectHint(const Grid& grid, const std::optional<Expected>& expected, const char* name) {
    Hinter hinter;
    const auto hint = hinter.Hint(grid);
    if (!expected) {
        EXPECT_FALSE(hint.has_value()) << name << ": got cell " << hint->cell;
        return;
    }
    ASSERT_TRUE(hint.has_value()) << name;
    EXPECT_EQ(hint->cell, expected->cell) << name;
    EXPECT_EQ(hint->reason, expected->reason) << name;
    EXPECT_EQ(hint->extra, expected->extra) << name;
}

TEST(Hinter, FindsTheFirstStepInThePlayersOrder) {
    const Grid threeGivens = SudokuUtils::Unpack("123" + std::string(78, '.'));
    const Grid clashOfTwo = SudokuUtils::Unpack("5.......5" + std::string(72, '.'));
    Grid deadCell = SudokuUtils::Unpack(".12345678" + std::string(72, '.'));
    deadCell[27] = 9;  // cell 0 sees every digit
    // Row 0 has no place left for its 9, though each of its empty cells keeps two candidates.
    Grid homelessNine = SudokuUtils::Unpack("123456" + std::string(75, '.'));
    homelessNine[15] = 9;

    const struct Case {
        const char* name;
        Grid grid;
        std::optional<Expected> expected;
    } cases[] = {
        {"one empty cell", SudokuUtils::Unpack(With(kSolved, 40, '.')), Expected{40, Reason::NakedSingle, 0}},
        {"values outside 1-9 are empty", WithValue(kSolved, 40, 10), Expected{40, Reason::NakedSingle, 0}},
        {"negative value", WithValue(kSolved, 80, -1), Expected{80, Reason::NakedSingle, 0}},
        // The hidden-single pass queues one single of row 6, scans on, and stops after box 4's.
        {"box preferred",
         SudokuUtils::Unpack(".................1..2..3.4........25....1.....6.78.........679.1....5...8.4......"),
         Expected{39, Reason::HiddenSingle, 22}},
        // Singles of row 8 and column 15 and none in a box: the first queued wins.
        {"first line single",
         SudokuUtils::Unpack(".................1.....2.3......45....1.6.....4......7....8.4....9...2..3.61...9."),
         Expected{76, Reason::HiddenSingle, 8}},
        {"best guess", SudokuUtils::Unpack(kNoSingles), Expected{33, Reason::BestGuess, 2}},
        {"empty grid", Grid{}, Expected{0, Reason::BestGuess, 9}},
        // Three givens are placed one by one; cell 3 is the first with the fewest candidates.
        {"three givens", threeGivens, Expected{3, Reason::BestGuess, 6}},
        {"complete grid", SudokuUtils::Unpack(kSolved), std::nullopt},
        {"two givens clash", clashOfTwo, std::nullopt},
        {"many givens clash", SudokuUtils::Unpack(With(With(kSolved, 40, '.'), 1, '5')), std::nullopt},
        {"cell without candidates", deadCell, std::nullopt},
        {"digit without a place", homelessNine, std::nullopt},
    };
    for (const Case& c : cases) {
        SudokuState::NewSolve();
        ExpectHint(c.grid, c.expected, c.name);
    }
}

// The guess search starts where the last one ended and wraps round the grid.
TEST(Hinter, BestGuessSearchStartsAtTheLastGuess) {
    const struct {
        int lastGuess;
        Grid grid;
        Expected expected;
    } cases[] = {
        {34, SudokuUtils::Unpack(kNoSingles), {69, Reason::BestGuess, 2}},
        {80, SudokuUtils::Unpack(kNoSingles), {33, Reason::BestGuess, 2}},
        {50, Grid{}, {50, Reason::BestGuess, 9}},
    };
    for (const auto& c : cases) {
        SudokuState::lastGuess = c.lastGuess;
        ExpectHint(c.grid, c.expected, "lastGuess");
        EXPECT_EQ(SudokuState::lastGuess, c.expected.cell);
    }
    SudokuState::NewSolve();
}

TEST(Hinter, ExplainWordsEachReason) {
    const struct {
        Reason reason;
        int extra;
        const char* text;
    } cases[] = {
        {Reason::NakedSingle, 0,
         "Only one number is possible\nas all others can be found\nin the row, column or box."},
        {Reason::HiddenSingle, 0, "One of the possible\nnumbers is not allowed\nanywhere else in the row."},
        {Reason::HiddenSingle, 8, "One of the possible\nnumbers is not allowed\nanywhere else in the row."},
        {Reason::HiddenSingle, 9, "One of the possible\nnumbers is not allowed\nanywhere else in the column."},
        {Reason::HiddenSingle, 17, "One of the possible\nnumbers is not allowed\nanywhere else in the column."},
        {Reason::HiddenSingle, 18, "One of the possible\nnumbers is not allowed\nanywhere else in the box."},
        {Reason::HiddenSingle, 26, "One of the possible\nnumbers is not allowed\nanywhere else in the box."},
        {Reason::BestGuess, 2, "This cell has just 2 possible numbers to consider."},
        {Reason::BestGuess, 9, "This cell has just 9 possible numbers to consider."},
        {static_cast<Reason>(3), 0, "Consider the different possible numbers."},
    };
    for (const auto& c : cases) EXPECT_EQ(Hinter::HintInfo(5, c.reason, c.extra).Explain(), c.text);
}

// Candidates of an empty cell from the digits of its peers.
int Candidates(const Grid& g, int cell) {
    int used = 0;
    for (int p : SudokuUtils::linkCells[cell])
        if (g[p] > 0) used |= 1 << (g[p] - 1);
    return 511 & ~used;
}

bool HasNakedSingle(const Grid& g) {
    for (int c = 0; c < 81; ++c)
        if (g[c] == 0 && __builtin_popcount(Candidates(g, c)) == 1) return true;
    return false;
}

// Number of empty cells of group `grp` that can take digit d.
int PlacesInGroup(const Grid& g, int grp, int d) {
    int n = 0;
    for (int c : SudokuUtils::grpCells[grp]) {
        if (g[c] == d) return -1;  // already placed
        if (g[c] == 0 && (Candidates(g, c) & (1 << (d - 1)))) ++n;
    }
    return n;
}

bool HasHiddenSingle(const Grid& g) {
    for (int grp = 0; grp < 27; ++grp)
        for (int d = 1; d <= 9; ++d)
            if (PlacesInGroup(g, grp, d) == 1) return true;
    return false;
}

// Plays hard puzzles to the end by revealing each hinted cell: every hint must be an empty
// cell whose reason holds, and no easier kind of step may have been passed over.
TEST(Hinter, EveryHintOnTheWayToTheSolutionIsSound) {
    // The first puzzles of the set, committed with the tests.
    const PuzzleSet set = LoadPuzzleSetSample("magictour_top1465.txt");
    ASSERT_GE(set.puzzles.size(), 60u);
    Solver solver;
    int seen[3] = {0, 0, 0};
    for (size_t i = 0; i < 60; ++i) {
        Grid g = SudokuUtils::Unpack(set.puzzles[i]);
        Grid solution = g;
        SudokuInfo info;
        ASSERT_TRUE(solver.Solve(solution, 2, info));
        for (;;) {
            Hinter hinter;
            const auto hint = hinter.Hint(g);
            if (!hint) break;
            const int c = hint->cell;
            ASSERT_TRUE(c >= 0 && c < 81 && g[c] == 0) << set.puzzles[i] << " cell " << c;
            const int cands = Candidates(g, c);
            switch (hint->reason) {
                case Reason::NakedSingle:
                    EXPECT_EQ(cands, 1 << (solution[c] - 1));
                    EXPECT_EQ(hint->extra, 0);
                    break;
                case Reason::HiddenSingle:
                    ASSERT_TRUE(hint->extra >= 0 && hint->extra < 27);
                    EXPECT_NE(std::find(SudokuUtils::grpCells[hint->extra].begin(),
                                        SudokuUtils::grpCells[hint->extra].end(), c),
                              SudokuUtils::grpCells[hint->extra].end());
                    EXPECT_EQ(PlacesInGroup(g, hint->extra, solution[c]), 1);
                    EXPECT_FALSE(HasNakedSingle(g));
                    break;
                case Reason::BestGuess:
                    EXPECT_EQ(__builtin_popcount(cands), hint->extra);
                    EXPECT_GE(hint->extra, 2);
                    for (int e = 0; e < 81; ++e) {
                        if (g[e] != 0) continue;
                        EXPECT_GE(__builtin_popcount(Candidates(g, e)), hint->extra) << "cell " << e;
                    }
                    EXPECT_FALSE(HasNakedSingle(g));
                    EXPECT_FALSE(HasHiddenSingle(g));
                    break;
            }
            ++seen[static_cast<int>(hint->reason)];
            g[c] = solution[c];
        }
        ASSERT_EQ(g, solution) << "no hint before the grid was complete: " << set.puzzles[i];
    }
    for (int n : seen) EXPECT_GT(n, 0);
    SudokuState::NewSolve();
}

}  // namespace
