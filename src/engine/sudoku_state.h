#pragma once

#include "engine/process_state.h"

#include <array>
#include <cstdint>

class DigitQueue;

// One snapshot of a logical solve: candidates of every unsolved cell, digits placed per
// group, and whether the snapshot is contradictory. Its operations are the human
// techniques; each removes candidates and queues the placements it discovers.
class SudokuState {
public:
    static constexpr int NUM_CELLS = 81;
    static constexpr int NUM_GRPS = 27;
    static constexpr int NUM_BANDS = 6;
    static constexpr int NUM_STRIPS = 9;

    std::array<int, NUM_GRPS> solved{};   // digits placed per group
    bool invalid = false;
    int remaining = NUM_CELLS;
    int guessCell = -1;
    int guessRemain = 0;

    // The process-wide fields, shared by every snapshot, with their values at process start.
    struct ProcessFields {
        int lastGuess = 0;  // where the next guess search starts
        bool operator==(const ProcessFields&) const = default;
    };
    static ProcessFields processFields;
    static inline int& lastGuess = processFields.lastGuess;

    SudokuState() { Clear(); }

    static void NewSolve() { lastGuess = 0; }
    void Clear();
    void CopyFrom(const SudokuState& from);

    // Candidate set per cell, 0 once solved.
    const std::array<int, NUM_CELLS>& Board() const { return board; }
    int Candidates(int cell) const { return board[cell]; }
    // Takes away the candidates of an unsolved cell outside keep (none is ever added).
    void Restrict(int cell, int keep);

    // Places the queued digits, recording each in solutionMasks[cell], and propagates.
    // Three entries or fewer are propagated peer by peer and the queue ends empty; four or
    // more are placed in bulk and the naked singles of the sweep stay queued.
    void ProcessQueue(DigitQueue& queue, std::array<int, NUM_CELLS>& solutionMasks);
    // Queues hidden singles tagged with their group; returns after the first group that
    // brings the queue to two or more entries.
    void HiddenSingles(DigitQueue& queue);
    // Pointing and claiming over all six bands; queues cells left with one candidate.
    void LockedCandidates(DigitQueue& queue);
    // Queues the lowest candidate of the first cell (from lastGuess on) with the fewest
    // candidates, a two-candidate cell winning at once; tagged with that count.
    void Guess(DigitQueue& queue);

    // The cell a guess is made in: the first cell from `from` on (wrapping) with the fewest
    // candidates, two or more, a two-candidate cell winning at once. `fewest` gets that count:
    // 10 when no cell has two or more candidates (the cell returned is then `from`).
    static int GuessCell(const std::array<int, NUM_CELLS>& board, int from, int& fewest);

private:
    std::array<int, NUM_CELLS> board{};
    // For each digit, exactly the cells whose candidates include it: the first two bands
    // (cells 0-53) in the first word, the third band (cells 54-80) in the second, bits in cell
    // order. Every change to board goes through the state so that the two stay in step.
    std::array<std::array<uint64_t, 2>, 9> digitCells{};
    // The groups where any candidate went since the last locked-candidates pass, and those
    // where that pass itself took candidates away: a band with neither holds no locked digit.
    uint32_t touchedGroups = 0;

    void Forget(int cell, int digits);
    void Place(int cell, int mask, std::array<int, NUM_CELLS>& solutionMasks);
    bool ProcessIncremental(DigitQueue& queue, std::array<int, NUM_CELLS>& solutionMasks);
    bool ProcessBulk(DigitQueue& queue, std::array<int, NUM_CELLS>& solutionMasks);
};

inline SudokuState::ProcessFields SudokuState::processFields;
// A reset of the process starts the guess search from the first cell again.
inline const bool sudokuStateResetAdded = ProcessState::AddReset("SudokuState", [] { SudokuState::processFields = {}; });
