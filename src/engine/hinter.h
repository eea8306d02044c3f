#pragma once

#include "digit_queue.h"
#include "sudoku_state.h"
#include "sudoku_utils.h"

#include <cstdint>
#include <optional>
#include <string>

class Puzzle;

// Finds the next step a player could take in a grid: a cell with one possible digit, else a
// digit with one possible cell in a group (a box preferred), else the cell with the fewest
// candidates to consider.
class Hinter {
public:
    enum class Reason : int32_t { NakedSingle = 0, HiddenSingle = 1, BestGuess = 2 };

    // The answer of a hint request and its wording for the player.
    class HintInfo {
    public:
        int cell = -1;
        Reason reason = Reason::NakedSingle;
        // HiddenSingle: the group 0-26 in which the digit has one place; BestGuess: the
        // cell's number of candidates; NakedSingle: 0.
        int extra = 0;

        HintInfo(int c, Reason r, int x) : cell(c), reason(r), extra(x) {}
        // Why the cell can be decided; the puzzle is not consulted.
        std::string Explain(const Puzzle* puzzle = nullptr) const;
    };

    static constexpr int NUM_CELLS = 81;

    DigitQueue queue;
    SudokuState state;

    // Values 1-9 are filled cells, anything else is empty. Nothing when the grid is
    // complete, when its digits contradict each other or leave a cell or digit without a
    // place before a single is found, or when no cell is left to guess in. The guess search
    // starts at SudokuState::lastGuess.
    std::optional<HintInfo> Hint(const Grid& digits);
};
