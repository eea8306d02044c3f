#pragma once

#include "solver.h"
#include "sudoku_info.h"
#include "sudoku_utils.h"
#include "trial_solver.h"

#include <array>
#include <cstdint>
#include <span>

// Digs the givens of a puzzle of a target level out of a solution grid: removes symmetric
// groups of cells, strongest symmetry first, keeping each removal only while the puzzle
// still has one solution and grades no harder than the target.
class ClueGenerator {
public:
    enum class ClueState : int32_t { Yes = 0, No = 1, Check = 2 };
    // Digging kinds; 0-6 equal the SudokuInfo::Reflection of the same name, Singles falls on
    // SudokuInfo::Reflection::None.
    enum class Reflection : int32_t {
        Full = 0, Cross = 1, Horiz = 2, Vert = 3, Rotate = 4, DiagUp = 5, DiagDown = 6,
        Singles = 7, Center = 8
    };

    static constexpr int NUM_CELLS = 81;

    // Symmetry patterns: bit 1 identity, 2 mirror left-right, 4 quarter turn clockwise,
    // 8 anti-diagonal mirror, 16 half turn, 32 mirror top-bottom, 64 quarter turn
    // anticlockwise, 128 main-diagonal mirror.
    static constexpr int FULL_PATTERN = 255;
    static constexpr int CROSS_PATTERN = 51;
    static constexpr int HORIZ_PATTERN = 3;
    static constexpr int VERT_PATTERN = 33;
    static constexpr int ROTATE_PATTERN = 17;
    static constexpr int DIAG_UP_PATTERN = 129;
    static constexpr int DIAG_DOWN_PATTERN = 9;
    static constexpr int SINGLE_PATTERN = 1;

    // Base cells of each kind: one representative per orbit of its pattern, so that their
    // images cover the 80 cells other than the centre once. The order of entries matters:
    // the tables are shuffled by index.
    static const std::array<int, 6> fullReflectCells1;
    static const std::array<int, 8> fullReflectCells2;
    static const std::array<int, 16> fourWayReflectCells1;
    static const std::array<int, 8> fourWayReflectCells2;
    static const std::array<int, 36> horizReflectCells1;   // columns 0-3, row by row
    static const std::array<int, 8> horizReflectCells2;    // middle column without the centre
    static const std::array<int, 36> vertReflectCells1;    // rows 0-3
    static const std::array<int, 8> vertReflectCells2;     // middle row without the centre
    static const std::array<int, 40> halfTurnCells;        // cells 0-39
    static const std::array<int, 36> diagUpReflectCells1;  // above the main diagonal
    static const std::array<int, 8> diagUpReflectCells2;   // main diagonal without the centre
    static const std::array<int, 36> diagDownReflectCells1;  // above the anti-diagonal
    static const std::array<int, 8> diagDownReflectCells2;   // anti-diagonal without the centre
    static const std::array<int, 80> noReflectCells;       // every cell but the centre
    static const std::array<int, 1> centerCell;

    Grid solution{};  // copy of the grid being dug, read only
    SudokuInfo::Level level = SudokuInfo::Level::Simple;
    Solver solver;
    TrialSolver trials;
    SudokuInfo solverInfo;
    std::array<ClueState, NUM_CELLS> clueStates{};
    Grid clues{};
    bool goodClues = false;  // some accepted removal graded exactly at the target level
    SudokuInfo clueInfo;     // grading of the last accepted removal, with its digging kind

    // Runs the whole digging schedule for a target level 1-5; returns `clues`.
    const Grid& MakeClues(const Grid& sol, SudokuInfo::Level lvl);
    const SudokuInfo& GetClueInfo() const { return clueInfo; }

    // Digs with one kind: its first base table, then its second when it has one.
    void TryReflect(Reflection reflect);
    // Shuffles a copy of the base table (one draw per entry), then tries each base cell not
    // yet removed for good.
    void TryDig(Reflection reflect, std::span<const int> baseCells, int pattern);
    // Marks the base cell's images under the pattern for trial removal.
    void PrepareDig(int baseCell, int pattern);
    // Rebuilds `clues`: the solution digit where the cell is a given, 0 elsewhere.
    void SetClues();
    // Solves the trial; keeps the marked cells removed when it has one solution and is no
    // harder than the target, restores them otherwise.
    void SolveClues(Reflection reflect);
    // Whether the trial has one solution and grades no harder than the target; solverInfo
    // holds its grading when it does.
    bool Accepts(Reflection reflect);
    bool HarderThanTarget(SudokuInfo::Level graded) const;
};
