#pragma once

#include "digit_queue.h"
#include "sudoku_info.h"
#include "sudoku_state.h"
#include "sudoku_utils.h"

#include <array>
#include <bitset>
#include <vector>

// Settles the digging trials of one solution grid faster than a full solve each: the solver's
// own steps up to its first guess, counted as the solver counts them, and, past that, a search
// for a solution other than the grid being dug. Second solutions once found are remembered as
// the cells where they differ from the grid, so that a later trial without a given in any of
// them is known to have two solutions without a search.
class TrialSolver {
public:
    using Cells = std::bitset<SudokuUtils::NUM_CELLS>;
    enum class Logic { Solved, NeedsGuess, NoSolution, Harder };

    static constexpr int NUM_CELLS = 81;
    // Differences kept per grid; the oldest makes room for a new one.
    static constexpr int MAX_KNOWN = 64;

    // Uses `solution` as the grid being dug; the differences remembered for another grid are
    // dropped.
    void UseSolution(const Grid& solution);
    // Some remembered second solution agrees with every given of the trial.
    bool KnownSecondSolution(const Grid& givens) const;
    // The solver's steps from the givens until it would guess. Solved: info holds what
    // Solver::Solve leaves there for a puzzle it solves without a guess. NoSolution: the
    // givens contradict each other. Harder: the counts so far grade above the ceiling (never
    // for a ceiling of Master), so the trial cannot be kept whatever the rest would show.
    Logic SolveLogically(const Grid& givens, SudokuInfo::Level ceiling, SudokuInfo& info);
    // After SolveLogically returned NeedsGuess: whether the trial has a solution other than the
    // grid being dug. Until a guess has left the grid's digits, each guess tries the grid's own
    // digit last, so the first solution reached is another one when there is any; after that,
    // it tries the grid's digit first, so that the solution found differs from the grid in few
    // cells. A second solution found is remembered.
    bool HasSecondSolution();

private:
    // Searches on from the snapshot at depth, which has taken every step short of a guess;
    // differs: some guess on the way there left the grid's digits.
    bool Search(int depth, bool differs);
    // Places the queued digits and takes hidden singles until they find nothing more; false
    // on a contradiction. (Locked candidates cost the search more than the guesses they save.)
    bool Propagate(SudokuState& state);
    void Remember(const Cells& differing);
    // The snapshot at depth, made the first time a search reaches it. Deeper snapshots may
    // move the shallower ones: take references after this call.
    SudokuState& StateAt(int depth);

    Grid solution{};
    std::array<int, NUM_CELLS> solutionMasks{};
    std::array<Cells, MAX_KNOWN> known{};
    int knownCount = 0;
    int knownNext = 0;

    DigitQueue queue;
    std::array<int, NUM_CELLS> placed{};
    // Slot 0 holds the trial after its logical steps; deeper slots the guesses' snapshots.
    std::vector<SudokuState> stack;
};
