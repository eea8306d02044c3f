#pragma once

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

    // Candidate set per cell, 0 once solved. Code outside the state may take candidates away
    // here directly, but never add any: the cells-per-digit sets below are kept as supersets.
    std::array<int, NUM_CELLS> board{};
    std::array<int, NUM_GRPS> solved{};   // digits placed per group
    bool invalid = false;
    int remaining = NUM_CELLS;
    int guessCell = -1;
    int guessRemain = 0;

    // Where the next guess search starts; shared by every snapshot of the process.
    static int lastGuess;
    // Scratch space of the locked-candidates pass.
    static std::array<int, NUM_STRIPS> strips;

    SudokuState() { Clear(); }

    static void NewSolve() { lastGuess = 0; }
    void Clear();
    void CopyFrom(const SudokuState& from);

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

private:
    // For each digit, the cells (bit c of the 81, cells 64-80 in the second word) that may
    // still hold it: every cell whose candidates include the digit, and perhaps a few more.
    // A placement visits only the peers found here, then checks each against board.
    std::array<std::array<uint64_t, 2>, 9> digitCells{};
    // Set when a placement in bulk has left digitCells to be taken anew from board.
    bool digitCellsStale = false;

    void Forget(int cell, int digits);
    void RecountDigitCells();
    void Place(int cell, int mask, std::array<int, NUM_CELLS>& solutionMasks);
    bool ProcessIncremental(DigitQueue& queue, std::array<int, NUM_CELLS>& solutionMasks);
    bool ProcessBulk(DigitQueue& queue, std::array<int, NUM_CELLS>& solutionMasks);
};
