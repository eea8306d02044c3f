#pragma once

#include "sudoku_utils.h"

// Draws a random complete, valid solution grid from the process-wide random source, digit by
// digit and, for each digit, row by row in a random free column.
class GridGenerator {
public:
    static constexpr int NUM_CELLS = 81;

    Grid solution{};

    // Fills and returns `solution`, starting over from digit 1 until every digit fits.
    const Grid& MakeSolution();
    // Places `digit` and every higher digit; on failure the grid holds none of them.
    bool PlaceDigit(int digit);
    // Places `digit` in rows nextRow ... 8; availColumns holds bit k for each column the digit
    // has not used yet. On failure the rows it tried are emptied again.
    bool PlaceDigitRows(int digit, int nextRow, int availColumns);
    // The cell (0-8, 0-8) is empty and `digit` is not in the rows of its box above it.
    bool CanPlace(int digit, int row, int col) const;
};
