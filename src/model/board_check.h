#pragma once

#include <optional>

class Puzzle;

// Compares the player's board with the puzzle's solution: the first cell, in reading order,
// whose digit differs from its solution digit, else the first empty cell whose notes leave out
// its solution digit. Also finds how far back the undo history reaches the board before the
// wrong digit went in.
class BoardCheck {
public:
    enum class Kind { WrongDigit, WrongNotes };

    struct Finding {
        int cell = -1;
        Kind kind = Kind::WrongDigit;
        int digit = 0;  // WrongDigit: the digit in the cell
        // WrongDigit: the undo steps that bring back the board just before the digit was
        // placed; 0 when the history does not reach that far.
        int undoSteps = 0;

        // The answer that puts it right is an undo (else removing the digit or the notes).
        bool Undoes() const { return kind == Kind::WrongDigit && undoSteps > 0; }
    };

    // Nothing on a board that agrees with the solution, or on a puzzle without one.
    static std::optional<Finding> Find(const Puzzle& puzzle);
    // The cell holds a digit of the player that differs from its solution digit.
    static bool IsMistake(const Puzzle& puzzle, int cell);
    // The undo steps back to the board before the digit in `cell` was placed; 0 when the
    // history does not reach that far.
    static int UndoStepsBefore(const Puzzle& puzzle, int cell);
};
