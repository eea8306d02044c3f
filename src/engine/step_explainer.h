#pragma once

#include "sudoku_info.h"
#include "sudoku_utils.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Walks a puzzle from its givens to its solution the way the grading solver does, one human
// step at a time: naked singles and hidden singles as they are queued, locked candidates when
// no single is left, and a guess when logic runs out, which takes the solution's digit. Each
// step names what it places or removes, the groups it rests on and the hinter's wording.
class StepExplainer {
public:
    enum class Technique : int32_t {
        NakedSingle = 0, HiddenSingle = 1, Pointing = 2, Claiming = 3, Guess = 4
    };
    static constexpr int NUM_TECHNIQUES = 5;
    static constexpr int NUM_CELLS = 81;

    // One step of the walk.
    class Step {
    public:
        Technique technique = Technique::NakedSingle;
        // Placements (singles and guesses): the cell and its digit. Eliminations: cell -1
        // and the digit removed.
        int cell = -1;
        int digit = 0;
        // Naked single: the cell's row, column and box. Hidden single: the group in which
        // the digit has one place. Pointing: the box, then the line it is locked to.
        // Claiming: the line, then the box it is locked to. Guess: none.
        std::vector<int> groups;
        // Locked candidates: the cells of the box and line that still hold the digit.
        std::vector<int> cells;
        // Locked candidates: the cells the digit is removed from.
        std::vector<int> removed;
        // Guess: the cell's candidates (bit d-1 for digit d) when it was chosen.
        int options = 0;
        // The grading solver's search step in which the step was found (1 for the first).
        int round = 0;
        // When the placement was queued by the round's single search, the number of entries
        // that search left queued (the quantity the grading counts); 0 otherwise.
        int searchQueued = 0;
        // A naked single left by locked candidates.
        bool afterLocked = false;
        std::string explanation;

        bool IsPlacement() const { return cell >= 0; }
    };

    class Result {
    public:
        // False when the givens have no single solution (or contradict the one given).
        bool solved = false;
        Grid givens{};
        Grid solution{};
        std::vector<Step> steps;
        // The grading of the givens by the solver (all zero when not solved).
        SudokuInfo grading;
    };

    // Grades the givens with the solver, then walks them to the solution.
    Result Explain(const Grid& givens);
    // Walks givens whose solution is already known; `solved` is false when the walk leaves
    // the solution (a wrong solution or givens without a single one).
    Result Explain(const Grid& givens, const Grid& solution);

    // The grading counters along the steps' own path (numClues from the givens), with the
    // level they give. Equal to the solver's when no guess is made.
    static SudokuInfo Count(const std::vector<Step>& steps, const Grid& givens);
    // How hard a step is for a player: 1 naked single, 2 hidden single in a box, 3 in a row or
    // column, 4 locked candidates, 5 guess.
    static int Difficulty(const Step& step);
    // The index of the first of the hardest steps; -1 when there are none.
    static int Hardest(const std::vector<Step>& steps);
    // The givens with the first `count` steps' digits placed.
    static Grid GridAfter(const Result& result, int count);
    // Short technique names as the command line and the review show them.
    static const char* TechniqueName(Technique technique);
    // One line for a step: "r4c7 = 5 hidden single (box 5)", "pointing 3: box 1, row 2 -x r2c5 r2c6".
    static std::string Describe(const Step& step);

private:
    enum class Kind : int8_t { Given, Naked, Hidden, Guess };
    struct Entry {
        int cell, mask, tag;
        Kind kind;
        bool afterLocked;
        int searchQueued;
    };
    static constexpr int QUEUE_DEPTH = 120;

    void Add(int cell, int mask, int tag, Kind kind, bool afterLocked = false);
    void Place(int cell, int mask);
    void Record(const Entry& e);
    bool ProcessQueue();
    bool ProcessIncremental();
    bool ProcessBulk();
    bool HiddenSingles();
    bool LockedCandidates();
    bool Guess();

    std::array<int, NUM_CELLS> board{};
    std::array<int, SudokuUtils::NUM_GRPS> solvedDigits{};
    int remaining = NUM_CELLS;
    int lastGuess = 0;
    int round = 0;
    std::array<Entry, QUEUE_DEPTH> queue{};
    int count = 0;
    const Grid* target = nullptr;
    std::vector<Step>* steps = nullptr;
};
