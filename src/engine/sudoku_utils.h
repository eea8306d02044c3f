#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class RandomSource;

// A grid: one value per cell, row-major; 1-9 for a digit, any value <= 0 for an empty cell.
using Grid = std::array<int, 81>;

// Fixed geometry of the 9x9 grid: groups, peers and strips, the digit string, and the
// engine's use of the process-wide random source.
class SudokuUtils {
public:
    static constexpr int NUM_CELLS = 81;
    static constexpr int NUM_GRPS = 27;
    static constexpr int NUM_BANDS = 6;
    static constexpr int NUM_STRIPS = 9;

    using CellList9 = std::array<uint8_t, 9>;
    using CellList20 = std::array<uint8_t, 20>;

    // Group numbers: rows 0-8, columns 9-17, boxes 18-26.
    static const std::array<uint8_t, NUM_CELLS> cellRowGrp;
    static const std::array<uint8_t, NUM_CELLS> cellColGrp;
    static const std::array<uint8_t, NUM_CELLS> cellBoxGrp;
    // Cells of each group: rows left to right, columns top to bottom, boxes row-major.
    static const std::array<CellList9, NUM_GRPS> grpCells;
    // The 20 peers of each cell, ascending.
    static const std::array<CellList20, NUM_CELLS> linkCells;
    // For each strip of a band: the two other strips of its line, then the two of its box.
    static const std::array<std::array<uint8_t, 4>, NUM_STRIPS> linkStrips;

    // Reads a digit string: '1'-'9' give 1-9, any other character 0. Throws
    // std::invalid_argument when the text is shorter than 81 characters; the rest is ignored.
    static Grid Unpack(std::string_view text);
    // Appends the grid's 81-character digit string ('.' for values <= 0).
    static std::string& Pack(std::string& builder, const Grid& grid);
    static std::string Pack(const Grid& grid);
    static int NumDigits(const Grid& grid);
    // Shuffles in place with exactly one draw from [0, n) per position.
    static void RandomOrder(std::span<int> values);
    // Writes the grid to the development log as 9 lines, '_' for an empty cell.
    static void Dump(const Grid& grid);

    // The engine's random draw: uniform in [min, max) from the installed source; throws
    // std::logic_error when none is installed.
    static int Random(int min, int max);
    // Installs the process-wide random source (not owned); nullptr removes it.
    static void SetRandomSource(RandomSource* source);
    static RandomSource* GetRandomSource();
};
