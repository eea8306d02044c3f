/*
 * Recomputes the clash flags of the whole board and, when asked, adjusts the notes of empty cells
 * from their peers' digits.
 */
#include "checker.h"

#include "engine/sudoku_utils.h"
#include "model/play_context.h"
#include "model/puzzle.h"

void Checker::Check(Puzzle& puzzle, bool updateNotes, bool& usedAutoFill, const PlayContext& context) {
    const bool fill = updateNotes && context.autoFillNotes;
    const bool clear = updateNotes && context.autoClearNotes;
    // Set but never reset here, so an earlier true survives later checks.
    if (fill) usedAutoFill = true;

    puzzle.cellClashes.fill(false);
    const bool canUndo = puzzle.CheckCanUndo();

    for (int c = 0; c < Puzzle::NUM_CELLS; ++c) {
        const int v = puzzle.cellValues[c];
        if (v >= 1) {
            for (int p : SudokuUtils::linkCells[c]) {
                if (puzzle.cellValues[p] == v) {
                    puzzle.cellClashes[c] = true;
                    break;
                }
            }
        } else if (fill || clear) {
            // Bit d - 1 stands for digit d: peers holding 1 and 3 give 5, so filling adds 506 and
            // clearing removes bits 0 and 2.
            int used = 0;
            for (int p : SudokuUtils::linkCells[c]) {
                const int pv = puzzle.cellValues[p];
                if (pv >= 1 && pv <= 9) used |= 1 << (pv - 1);
            }
            const int old = puzzle.noteMasks[c];
            int notes = old;
            if (fill) notes |= 511 & ~used;
            if (clear) notes &= ~used;
            if (notes != old) {
                // Must run before the mask is overwritten, while the cell still holds its old
                // notes.
                if (canUndo) puzzle.RecordUndo(c, false);
                puzzle.noteMasks[c] = notes;
            }
        }
    }
}
