#pragma once

#include "engine/sudoku_utils.h"

// Checks on grids shared by the engine and model tests.
class GridChecks {
public:
    // Every row, column and box holds each digit 1-9 once.
    static bool IsValidSolution(const Grid& g) {
        for (int grp = 0; grp < SudokuUtils::NUM_GRPS; ++grp) {
            int seen = 0;
            for (int c : SudokuUtils::grpCells[grp]) {
                if (g[c] < 1 || g[c] > 9) return false;
                seen |= 1 << (g[c] - 1);
            }
            if (seen != 511) return false;
        }
        return true;
    }
    // Every given of `givens` stands unchanged in `solution`.
    static bool KeepsGivens(const Grid& givens, const Grid& solution) {
        for (int c = 0; c < SudokuUtils::NUM_CELLS; ++c)
            if (givens[c] > 0 && givens[c] != solution[c]) return false;
        return true;
    }
};
