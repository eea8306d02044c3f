/*
 * Builds the lookup tables of the 9x9 grid, converts grids to and from digit strings, and hands
 * out random draws. The cell tables share one numbering, cell = row * 9 + column, and one set of
 * group numbers, so a change to either must reach all their builders. The random source is the
 * only state that changes here: SetRandomSource has to install one before Random is called, and
 * RandomOrder draws through Random too.
 */
#include "sudoku_utils.h"

#include "random_source.h"

#include <iostream>
#include <stdexcept>
#include <utility>

namespace {

RandomSource* randomSource = nullptr;

constexpr std::array<uint8_t, 81> MakeRowGrp() {
    std::array<uint8_t, 81> t{};
    for (int c = 0; c < 81; ++c) t[c] = static_cast<uint8_t>(c / 9);
    return t;
}

constexpr std::array<uint8_t, 81> MakeColGrp() {
    std::array<uint8_t, 81> t{};
    for (int c = 0; c < 81; ++c) t[c] = static_cast<uint8_t>(9 + c % 9);
    return t;
}

constexpr std::array<uint8_t, 81> MakeBoxGrp() {
    std::array<uint8_t, 81> t{};
    // Cell 50 is row 5, column 5: 18 + (50 / 27) * 3 + 5 / 3 = 18 + 3 + 1 = group 22, the middle
    // box.
    for (int c = 0; c < 81; ++c) t[c] = static_cast<uint8_t>(18 + (c / 27) * 3 + (c % 9) / 3);
    return t;
}

constexpr std::array<SudokuUtils::CellList9, 27> MakeGrpCells() {
    std::array<SudokuUtils::CellList9, 27> t{};
    for (int i = 0; i < 9; ++i) {
        // Box 5 starts at 1 * 27 + 2 * 3 = cell 33, and its member m = 4 is 33 + 1 + 9 = cell 43.
        // MakeBoxGrp has to give that cell the matching group, 18 + 5 = 23.
        const int boxTopLeft = (i / 3) * 27 + (i % 3) * 3;
        for (int m = 0; m < 9; ++m) {
            t[i][m] = static_cast<uint8_t>(i * 9 + m);
            t[9 + i][m] = static_cast<uint8_t>(i + 9 * m);
            t[18 + i][m] = static_cast<uint8_t>(boxTopLeft + (m % 3) + (m / 3) * 9);
        }
    }
    return t;
}

constexpr std::array<SudokuUtils::CellList20, 81> MakeLinkCells() {
    std::array<SudokuUtils::CellList20, 81> t{};
    for (int c = 0; c < 81; ++c) {
        int n = 0;
        for (int p = 0; p < 81; ++p) {
            if (p == c) continue;
            const bool sameRow = p / 9 == c / 9;
            const bool sameCol = p % 9 == c % 9;
            const bool sameBox = (p / 27 == c / 27) && ((p % 9) / 3 == (c % 9) / 3);
            // A single joined test adds a cell that shares both row and box only once. That leaves
            // 8 + 8 + 4 = 20 peers, exactly the size of CellList20, so n stays in range.
            if (sameRow || sameCol || sameBox) t[c][n++] = static_cast<uint8_t>(p);
        }
    }
    return t;
}

constexpr std::array<std::array<uint8_t, 4>, 9> MakeLinkStrips() {
    std::array<std::array<uint8_t, 4>, 9> t{};
    for (int s = 0; s < 9; ++s) {
        const int line = s / 3, seg = s % 3;
        int n = 0;
        for (int o = 0; o < 3; ++o)
            if (o != seg) t[s][n++] = static_cast<uint8_t>(line * 3 + o);
        for (int o = 0; o < 3; ++o)
            if (o != line) t[s][n++] = static_cast<uint8_t>(o * 3 + seg);
    }
    return t;
}

}  // namespace

// The builders are constexpr, so these tables are filled before any dynamic initializer runs.
const std::array<uint8_t, 81> SudokuUtils::cellRowGrp = MakeRowGrp();
const std::array<uint8_t, 81> SudokuUtils::cellColGrp = MakeColGrp();
const std::array<uint8_t, 81> SudokuUtils::cellBoxGrp = MakeBoxGrp();
const std::array<SudokuUtils::CellList9, 27> SudokuUtils::grpCells = MakeGrpCells();
const std::array<SudokuUtils::CellList20, 81> SudokuUtils::linkCells = MakeLinkCells();
const std::array<std::array<uint8_t, 4>, 9> SudokuUtils::linkStrips = MakeLinkStrips();

Grid SudokuUtils::Unpack(std::string_view text) {
    if (text.size() < NUM_CELLS)
        throw std::invalid_argument("digit string has " + std::to_string(text.size()) +
                                    " characters, 81 needed");
    Grid grid{};
    for (int i = 0; i < NUM_CELLS; ++i) {
        const char ch = text[i];
        grid[i] = (ch >= '1' && ch <= '9') ? ch - '0' : 0;
    }
    return grid;
}

std::string& SudokuUtils::Pack(std::string& builder, const Grid& grid) {
    char text[NUM_CELLS];
    for (int i = 0; i < NUM_CELLS; ++i) {
        const int v = grid[i];
        // Values above 9 become '.' too, so the text has 81 characters for any grid, and Unpack
        // reads each '.' back as 0.
        text[i] = v >= 1 && v <= 9 ? static_cast<char>('0' + v) : '.';
    }
    return builder.append(text, NUM_CELLS);
}

std::string SudokuUtils::Pack(const Grid& grid) {
    std::string text;
    text.reserve(NUM_CELLS);
    return Pack(text, grid);
}

int SudokuUtils::NumDigits(const Grid& grid) {
    int n = 0;
    for (int v : grid) n += v > 0;
    return n;
}

void SudokuUtils::RandomOrder(std::span<int> values) {
    const int n = static_cast<int>(values.size());
    for (int i = 0; i < n; ++i) {
        // The draw is made even when it picks i itself, so n values use up n draws; an empty list
        // uses none.
        const int j = Random(0, n);
        if (j != i) std::swap(values[i], values[j]);
    }
}

void SudokuUtils::Dump(const Grid& grid) {
    for (int r = 0; r < 9; ++r) {
        std::string line;
        for (int c = 0; c < 9; ++c) {
            const int v = grid[r * 9 + c];
            if (c) line.push_back(' ');
            line.push_back(v >= 1 && v <= 9 ? static_cast<char>('0' + v) : '_');
        }
        std::clog << line << '\n';
    }
}

int SudokuUtils::Random(int min, int max) {
    // A constant in place of a draw would pass unseen (the same order every time): a program
    // that draws without installing its source has a fault to show.
    if (!randomSource) throw std::logic_error("the engine drew a random number with no random source installed");
    return randomSource->Range(min, max);
}

void SudokuUtils::SetRandomSource(RandomSource* source) { randomSource = source; }

RandomSource* SudokuUtils::GetRandomSource() { return randomSource; }
