#pragma once

#include "digit_queue.h"
#include "sudoku_info.h"
#include "sudoku_state.h"
#include "sudoku_utils.h"

#include <array>
#include <memory>

// Backtracking solver: applies placements, hidden singles, locked candidates and guesses in
// a fixed order over a stack of reusable snapshots, counts solutions up to a limit, writes
// the first solution back into the grid and records the technique counts for grading.
class Solver {
public:
    static constexpr int NUM_CELLS = 81;
    static constexpr int STACK_DEPTH = 60;

    Solver();

    // True exactly when info.numSolutions ends at 1. nums receives the first solution found
    // (givens included) and is left alone when there is none.
    bool Solve(Grid& nums, int maxSolutions, SudokuInfo& info);

private:
    void MakeGuess();
    void RemoveGuess();

    DigitQueue queue;
    // Slot 0 exists from the start; deeper slots are made the first time a guess reaches them.
    std::array<std::unique_ptr<SudokuState>, STACK_DEPTH> stack;
    int stack_depth = 0;
    SudokuState* state = nullptr;
};
