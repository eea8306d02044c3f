/*
 * Builds a solution grid by randomised backtracking. MakeSolution calls PlaceDigit(1) until it
 * succeeds, PlaceDigit recurses from one digit to the next, and PlaceDigitRows seats the digit row
 * by row, undoing its own cells when a later row fails.
 */
#include "grid_generator.h"

#include "bit_utils.h"

const Grid& GridGenerator::MakeSolution() {
    while (!PlaceDigit(1)) {
    }
    return solution;
}

bool GridGenerator::PlaceDigit(int digit) {
    if (digit > 9) return true;
    if (!PlaceDigitRows(digit, 0, 511)) return false;
    if (PlaceDigit(digit + 1)) return true;
    // No room was left for a higher digit: the whole grid starts over rather than moving
    // this digit, so the failure travels up to MakeSolution.
    for (int& v : solution)
        if (v == digit) v = 0;
    return false;
}

bool GridGenerator::PlaceDigitRows(int digit, int nextRow, int availColumns) {
    if (nextRow > 8) return true;
    // bits holds the columns untried in this row; availColumns stays unchanged, so a column that
    // fails here remains open to later rows.
    for (int bits = availColumns & 511; bits != 0;) {
        const int col = BitUtils::RandomBitNum(bits);
        if (CanPlace(digit, nextRow, col)) {
            int& cell = solution[nextRow * 9 + col];
            cell = digit;
            if (PlaceDigitRows(digit, nextRow + 1, availColumns & ~(1 << col))) return true;
            cell = 0;
        }
        bits &= ~(1 << col);
    }
    return false;
}

bool GridGenerator::CanPlace(int digit, int row, int col) const {
    if (row < 0 || row > 8 || col < 0 || col > 8 || solution[row * 9 + col] > 0) return false;
    // Rows are filled downward and availColumns covers the columns, so the box rows above suffice:
    // row 5, column 7 checks rows 3-4, columns 6-8.
    const int firstCol = (col / 3) * 3;
    for (int r = (row / 3) * 3; r < row; ++r) {
        for (int c = firstCol; c < firstCol + 3; ++c)
            if (solution[r * 9 + c] == digit) return false;
    }
    return true;
}
