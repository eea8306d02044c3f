/*
 * Exercises the solver's board state through a digit queue: tests seed candidates with Restrict,
 * run one step and read back candidates, queue entries and the invalid flag. ProcessQueue consumes
 * entries, writes digit masks into placed and lowers remaining, while HiddenSingles,
 * LockedCandidates and Guess feed the queue. What an entry's hint holds depends on the step: a
 * group index from HiddenSingles, the candidate count from Guess. The last guess position is
 * static, shared between states, so tests that depend on it set it or start from what SetUp left.
 */
#include "engine/digit_queue.h"
#include "engine/sudoku_state.h"
#include "engine/sudoku_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Digits 1 to 9 map to bits 0 to 8, so Bit(5) is 16 and a cell with nine candidates is 511. Digit
// 0 would shift by a negative count, so blanks must be filtered out before the call.
constexpr int Bit(int digit) { return 1 << (digit - 1); }

// A cleared snapshot with an empty queue and placement record.
class SudokuStateTest : public ::testing::Test {
protected:
    // Also called by hand between the cases of the bulk sweep test, because the framework runs it
    // only once per test. Without that, singles left queued by one case would join the next case's
    // givens.
    void SetUp() override {
        state.Clear();
        queue.Clear();
        placed.fill(0);
        SudokuState::NewSolve();
    }
    // Entries keep the listed order and carry hint 0. Nothing is placed until ProcessQueue runs.
    void Queue(std::initializer_list<std::pair<int, int>> givens) {
        for (auto [cell, digit] : givens) queue.Add(cell, Bit(digit), 0);
    }
    // Removes a digit from the candidates of the listed cells.
    void Remove(int digit, std::initializer_list<int> cells) {
        // Restrict takes the digits to keep, so the complement drops just one. Calls on one cell
        // add up: removing 7 and then 8 leaves both gone.
        for (int c : cells) state.Restrict(c, ~Bit(digit));
    }

    SudokuState state;
    DigitQueue queue;
    std::array<int, 81> placed{};
};

TEST_F(SudokuStateTest, FewEntriesArePropagatedPeerByPeerAndTheQueueEmptied) {
    state.Restrict(1, Bit(1) | Bit(2));  // becomes a naked single once cell 0 holds 1
    // Three entries take the route that runs until the queue is empty, so the single that appears
    // at cell 1 on the way is placed too.
    Queue({{0, 1}, {40, 5}, {80, 9}});
    state.ProcessQueue(queue, placed);
    EXPECT_FALSE(state.invalid);
    EXPECT_EQ(queue.count, 0);
    // The single found during the loop was placed in the same call.
    EXPECT_EQ(state.Candidates(1), 0);
    EXPECT_EQ(placed[1], Bit(2));
    // 81 less the three givens and the single found at cell 1.
    EXPECT_EQ(state.remaining, 77);
    // Index 0 is row 0, which now holds cell 0's digit 1 and cell 1's digit 2.
    EXPECT_EQ(state.solved[0], Bit(1) | Bit(2));
    EXPECT_EQ(state.Candidates(2), 511 & ~Bit(1) & ~Bit(2));
    EXPECT_EQ(state.Candidates(42), 511 & ~Bit(5));   // row 4 peer of 40 only
    EXPECT_EQ(state.Candidates(72), 511 & ~Bit(1) & ~Bit(9));  // peer of 0 and of 80
}

TEST_F(SudokuStateTest, ManyEntriesArePlacedInBulkAndLeaveTheSweepSinglesQueued) {
    // Row 0 is filled up to cell 8, which leaves 9 as that cell's sole candidate. Cell 9 shares a
    // box with cells 0 to 2 and so loses 1, 2 and 3.
    Queue({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}});
    state.ProcessQueue(queue, placed);
    EXPECT_FALSE(state.invalid);
    // Only the eight givens count as placed; the queued single lowers this when a later
    // ProcessQueue call takes it.
    EXPECT_EQ(state.remaining, 73);
    ASSERT_EQ(queue.count, 1);
    EXPECT_EQ(queue.cell[0], 8);
    EXPECT_EQ(queue.mask[0], Bit(9));
    EXPECT_EQ(queue.hint[0], 0);
    EXPECT_EQ(state.Candidates(8), Bit(9));  // found, not placed yet
    EXPECT_EQ(state.Candidates(9), Bit(4) | Bit(5) | Bit(6) | Bit(7) | Bit(8) | Bit(9));
}

// The bulk sweep over rows cut in lanes: singles found in a row's first and last cells and
// further down are queued in cell order, and a cell the placed digits leave empty is a
// contradiction though no two givens clash.
TEST_F(SudokuStateTest, BulkSweepQueuesItsSinglesInCellOrderAndRefusesAnEmptiedCell) {
    struct Case {
        const char* name;
        const char* grid;  // the first rows, '.' for an empty cell
        std::vector<std::pair<int, int>> singles;  // cell, digit
        bool invalid;
    };
    // In three_rows, row 0 leaves cell 8 with 3 or 9, and the 3 at cell 17 in its box settles it
    // as 9. In emptied, row 0 leaves cell 0 only 9, which the 9 further down column 0 takes away.
    const std::vector<Case> cases = {
        {"three_rows", "12.45678.45678.123.89123456", {{2, 3}, {8, 9}, {14, 9}, {18, 7}}, false},
        {"emptied", ".12345678" "..................9", {}, true},  // 9 below cell 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const std::string grid = c.grid;
        for (int cell = 0; cell < static_cast<int>(grid.size()); ++cell)
            if (grid[cell] != '.') queue.Add(cell, Bit(grid[cell] - '0'), 0);
        // Holds the cases to the bulk route; with fewer entries the singles could be placed in the
        // same call and leave nothing to compare.
        ASSERT_GE(queue.count, 4);
        state.ProcessQueue(queue, placed);
        EXPECT_EQ(state.invalid, c.invalid);
        if (c.invalid) continue;
        // Stops the test on a count mismatch, so the loop can't index past the expected singles.
        ASSERT_EQ(queue.count, static_cast<int>(c.singles.size()));
        for (int i = 0; i < queue.count; ++i) {
            EXPECT_EQ(queue.cell[i], c.singles[i].first);
            EXPECT_EQ(queue.mask[i], Bit(c.singles[i].second));
        }
    }
}

struct ClashCase {
    const char* name;
    std::vector<std::pair<int, int>> givens;
};

class GivenClash : public ::testing::TestWithParam<ClashCase> {};

// Uses no fixture, so it relies on a default-constructed state and queue being ready for use
// without Clear.
TEST_P(GivenClash, TwoFivesInOneRowAreRefused) {
    SudokuState state;
    DigitQueue queue;
    std::array<int, 81> placed{};
    for (auto [cell, digit] : GetParam().givens) queue.Add(cell, Bit(digit), 0);
    state.ProcessQueue(queue, placed);
    EXPECT_TRUE(state.invalid);
}

// The clash comes last in the longer lists, after givens that agree with each other. Sizes two to
// five cover both routes, and the last case clashes in column 0 instead of row 0. Names become
// test name suffixes, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GivenClash,
    ::testing::Values(ClashCase{"incremental_two", {{0, 5}, {8, 5}}},
                      ClashCase{"incremental_three", {{40, 1}, {0, 5}, {8, 5}}},
                      ClashCase{"bulk_four", {{40, 1}, {50, 2}, {0, 5}, {8, 5}}},
                      ClashCase{"bulk_column", {{40, 1}, {50, 2}, {60, 3}, {0, 5}, {72, 5}}}),
    [](const auto& paramInfo) { return paramInfo.param.name; });

TEST_F(SudokuStateTest, QueuedDigitForASolvedCellIsSkipped) {
    Queue({{0, 1}});
    state.ProcessQueue(queue, placed);
    // The cell already holds 1, so the 2 is dropped instead of being read as a clash, and
    // remaining is not lowered again.
    Queue({{0, 2}});
    state.ProcessQueue(queue, placed);
    EXPECT_FALSE(state.invalid);
    EXPECT_EQ(placed[0], Bit(1));
    EXPECT_EQ(state.remaining, 80);
}

TEST_F(SudokuStateTest, HiddenSinglesReturnAfterTheGroupThatQueuedTwo) {
    // Row 0: 7 fits only cell 2, 8 only cell 5. Row 4: 1 fits only cell 36.
    Remove(7, {0, 1, 3, 4, 5, 6, 7, 8});
    Remove(8, {0, 1, 2, 3, 4, 6, 7, 8});
    // A third hidden single waits in row 4, but row 0 has already queued two, so the scan returns
    // before reaching it.
    Remove(1, {37, 38, 39, 40, 41, 42, 43, 44});
    state.HiddenSingles(queue);
    EXPECT_FALSE(state.invalid);
    ASSERT_EQ(queue.count, 2);
    EXPECT_EQ(queue.cell[0], 2);
    EXPECT_EQ(queue.mask[0], Bit(7));
    EXPECT_EQ(queue.hint[0], 0);
    EXPECT_EQ(queue.cell[1], 5);
    EXPECT_EQ(queue.mask[1], Bit(8));
    EXPECT_EQ(queue.hint[1], 0);
}

// One entry after row 0 is not enough to stop the scan. It carries on to row 4, whose index
// appears as the second hint.
TEST_F(SudokuStateTest, HiddenSinglesGoOnWhileTheQueueHoldsOne) {
    Remove(7, {0, 1, 3, 4, 5, 6, 7, 8});
    Remove(1, {37, 38, 39, 40, 41, 42, 43, 44});
    state.HiddenSingles(queue);
    EXPECT_FALSE(state.invalid);
    ASSERT_EQ(queue.count, 2);
    EXPECT_EQ(queue.cell[0], 2);
    EXPECT_EQ(queue.hint[0], 0);
    EXPECT_EQ(queue.cell[1], 36);
    EXPECT_EQ(queue.mask[1], Bit(1));
    EXPECT_EQ(queue.hint[1], 4);
}

TEST_F(SudokuStateTest, HiddenSinglesFindNothingInAnOpenGrid) {
    state.HiddenSingles(queue);
    EXPECT_FALSE(state.invalid);
    EXPECT_EQ(queue.count, 0);
}

TEST_F(SudokuStateTest, TwoDigitsNeedingTheSameCellAreAContradiction) {
    // Cell 4 is left as the one place in row 0 for both 3 and 4, and it can't hold two digits.
    Remove(3, {0, 1, 2, 3, 5, 6, 7, 8});
    Remove(4, {0, 1, 2, 3, 5, 6, 7, 8});
    state.HiddenSingles(queue);
    EXPECT_TRUE(state.invalid);
}

TEST_F(SudokuStateTest, DigitWithNoPlaceInAGroupIsAContradiction) {
    // Row 1 has no cell left that can take 6.
    Remove(6, {9, 10, 11, 12, 13, 14, 15, 16, 17});
    state.HiddenSingles(queue);
    EXPECT_TRUE(state.invalid);
}

TEST_F(SudokuStateTest, LockedDigitOfABoxLeavesTheRestOfItsRow) {
    // In box 0, digit 6 lies only in the top row.
    Remove(6, {9, 10, 11, 18, 19, 20});
    // Once the row loses its 6, this cell is down to 9 and must be queued as a single.
    state.Restrict(5, Bit(6) | Bit(9));
    state.LockedCandidates(queue);
    EXPECT_FALSE(state.invalid);
    for (int c : {0, 1, 2}) EXPECT_TRUE(state.Candidates(c) & Bit(6)) << c;
    for (int c : {3, 4, 6, 7, 8}) EXPECT_FALSE(state.Candidates(c) & Bit(6)) << c;
    // Cell 12 is in row 1, outside the locked row, so it keeps its 6.
    EXPECT_TRUE(state.Candidates(12) & Bit(6));
    EXPECT_EQ(state.Candidates(5), Bit(9));
    ASSERT_EQ(queue.count, 1);
    EXPECT_EQ(queue.cell[0], 5);
    EXPECT_EQ(queue.mask[0], Bit(9));
    EXPECT_EQ(queue.hint[0], 0);
}

TEST_F(SudokuStateTest, LockedDigitOfARowLeavesTheRestOfItsBox) {
    // In row 0, digit 2 lies only inside box 1 (cells 3-5).
    Remove(2, {0, 1, 2, 6, 7, 8});
    state.LockedCandidates(queue);
    EXPECT_FALSE(state.invalid);
    for (int c : {12, 13, 14, 21, 22, 23}) EXPECT_FALSE(state.Candidates(c) & Bit(2)) << c;
    // Cells 3 to 5 are where the 2 must go, and cells 9 and 30 lie outside box 1, so none of them
    // may lose it.
    for (int c : {3, 4, 5, 9, 30}) EXPECT_TRUE(state.Candidates(c) & Bit(2)) << c;
    EXPECT_EQ(queue.count, 0);
}

TEST_F(SudokuStateTest, GuessTakesTheFirstFewestCountingFromTheLastGuess) {
    for (int c = 0; c < 81; ++c)
        if (c != 10 && c != 50) state.Restrict(c, Bit(1) | Bit(2) | Bit(3) | Bit(4));
    state.Restrict(10, Bit(1) | Bit(5) | Bit(9));
    state.Restrict(50, Bit(3) | Bit(4) | Bit(8));
    state.Restrict(60, 0);  // solved cells are never guessed
    // Counting on from 20, cell 50 comes before cell 10, though both have three candidates. Its
    // lowest digit, 3, is queued and 4 and 8 stay in guessRemain for later tries.
    SudokuState::lastGuess = 20;
    state.Guess(queue);
    ASSERT_EQ(queue.count, 1);
    EXPECT_EQ(queue.cell[0], 50);
    EXPECT_EQ(queue.mask[0], Bit(3));
    EXPECT_EQ(queue.hint[0], 3);
    EXPECT_EQ(state.guessRemain, Bit(4) | Bit(8));
    EXPECT_EQ(SudokuState::lastGuess, 50);

    queue.Clear();
    SudokuState::lastGuess = 55;  // wraps round to cell 10
    state.Guess(queue);
    EXPECT_EQ(queue.cell[0], 10);
}

TEST_F(SudokuStateTest, GuessStopsAtTheFirstTwoCandidateCell) {
    state.Restrict(70, Bit(4) | Bit(6) | Bit(8));
    // Cells 30 and 31 tie at two candidates and the earlier one wins. Cell 70, with three, must
    // not be preferred.
    state.Restrict(30, Bit(2) | Bit(7));
    state.Restrict(31, Bit(1) | Bit(3));
    state.Guess(queue);
    ASSERT_EQ(queue.count, 1);
    EXPECT_EQ(state.guessCell, 30);
    EXPECT_EQ(queue.mask[0], Bit(2));
    EXPECT_EQ(queue.hint[0], 2);
    EXPECT_EQ(state.guessRemain, Bit(7));
}

// Two-candidate cells on either side of the board's halves and at its ends: from every start
// the guess takes the cell the plain scan over the candidates finds.
TEST_F(SudokuStateTest, GuessFindsTheScansTwoCandidateCellFromEveryStart) {
    const std::vector<std::vector<int>> layouts = {{5, 53, 54, 80}, {20}, {60}, {0, 80}, {53}, {54}, {26, 27}};
    for (const auto& pairs : layouts) {
        state.Clear();
        for (int c = 0; c < 81; ++c) state.Restrict(c, Bit(1) | Bit(2) | Bit(3));
        for (int c : pairs) state.Restrict(c, Bit(2) | Bit(3));
        for (int from = 0; from < 81; ++from) {
            SCOPED_TRACE(testing::Message() << "two-candidate cell " << pairs[0] << "..., from " << from);
            int fewest = 0;
            // GuessCell serves as the reference: it returns the chosen cell and writes that cell's
            // candidate count to fewest.
            const int expected = SudokuState::GuessCell(state.Board(), from, fewest);
            ASSERT_EQ(fewest, 2);
            queue.Clear();
            // Guess moves lastGuess to the cell it picks, so the start has to be set again for
            // every round.
            SudokuState::lastGuess = from;
            state.Guess(queue);
            ASSERT_EQ(queue.count, 1);
            EXPECT_EQ(queue.cell[0], expected);
            EXPECT_EQ(queue.hint[0], 2);
        }
    }
}

TEST_F(SudokuStateTest, CopyStartsAChildWithoutAGuess) {
    Queue({{0, 1}});
    state.ProcessQueue(queue, placed);
    // Gives the parent a guess cell and untried digits, so the checks below show that the child
    // does not inherit them.
    state.Guess(queue);
    SudokuState child;
    child.CopyFrom(state);
    EXPECT_EQ(child.Board(), state.Board());
    EXPECT_EQ(child.remaining, 80);
    EXPECT_EQ(child.guessCell, -1);
    EXPECT_EQ(child.guessRemain, 0);
}

}  // namespace
