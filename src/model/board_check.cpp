#include "board_check.h"

#include "model/puzzle.h"

namespace {
using CellState = Puzzle::CellState;

bool HasSolution(const Puzzle& puzzle) {
    for (const int digit : puzzle.solution) {
        if (digit < 1 || digit > 9) return false;
    }
    return true;
}
}  // namespace

bool BoardCheck::IsMistake(const Puzzle& puzzle, int cell) {
    if (cell < 0 || cell >= Puzzle::NUM_CELLS) return false;
    const int value = puzzle.cellValues[cell];
    const int answer = puzzle.solution[cell];
    return value >= 1 && value <= 9 && answer >= 1 && answer <= 9 && value != answer;
}

std::optional<BoardCheck::Finding> BoardCheck::Find(const Puzzle& puzzle) {
    if (!HasSolution(puzzle)) return std::nullopt;
    for (int cell = 0; cell < Puzzle::NUM_CELLS; ++cell) {
        if (IsMistake(puzzle, cell)) {
            return Finding{cell, Kind::WrongDigit, puzzle.cellValues[cell], UndoStepsBefore(puzzle, cell)};
        }
    }
    for (int cell = 0; cell < Puzzle::NUM_CELLS; ++cell) {
        const int notes = puzzle.noteMasks[cell];
        if (puzzle.cellValues[cell] <= 0 && notes != 0 && (notes & (1 << (puzzle.solution[cell] - 1))) == 0) {
            return Finding{cell, Kind::WrongNotes, 0, 0};
        }
    }
    return std::nullopt;
}

int BoardCheck::UndoStepsBefore(const Puzzle& puzzle, int cell) {
    const std::vector<Puzzle::UndoAction>& list = puzzle.undoList;
    const int value = puzzle.cellValues[cell];
    // The latest entry of the player's own for the cell: the one that placed the digit, whose
    // undo brings back what the cell held before. Automatic note changes keep the digit.
    int steps = 0;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        const Puzzle::UndoAction& entry = list[i];
        // Past a shown solution the history holds another board.
        if (entry.cell == Puzzle::UNDO_SOLVE) return 0;
        if (entry.manual) ++steps;
        if (entry.cell != cell || (!entry.manual && entry.value == value)) continue;
        return entry.manual && entry.value != value ? steps : 0;
    }
    return 0;
}
