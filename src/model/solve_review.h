#pragma once

#include "engine/step_explainer.h"
#include "engine/sudoku_utils.h"

#include <array>
#include <cstdint>
#include <string>

// The review of a solved puzzle: its logical path from the givens, paged as a summary first
// and then one page per step, with what each page shows in every cell. It only reads the
// puzzle it was made from.
class SolveReview {
public:
    static constexpr int NUM_CELLS = 81;

    // How a cell is drawn on a page.
    enum class CellStyle : int32_t {
        Empty = 0,    // not filled yet at this step
        Given = 1,
        Earlier = 2,  // filled by an earlier step
        Placed = 3,   // the digit this step places
        Guess = 4,    // the digit this step guesses
        Locked = 5,   // holds the digit a locked-candidates step is about
        Removed = 6   // loses that digit
    };

    class CellLook {
    public:
        int digit = 0;  // the cell's digit, 0 for none
        CellStyle style = CellStyle::Empty;
        bool inGroup = false;  // in one of the step's groups
        int mark = 0;          // Locked and Removed: the candidate shown small
    };

    // Explains the givens; the player's time and hints are shown on the summary.
    SolveReview(const Grid& givens, int32_t playerSecs, int playerHints);

    // False when the givens could not be explained (no single solution).
    bool Ok() const { return result.solved; }
    const StepExplainer::Result& Explained() const { return result; }
    int NumSteps() const { return static_cast<int>(result.steps.size()); }

    // Page 0 is the summary, page i (1 ... NumSteps) shows step i.
    int Page() const { return page; }
    int PageCount() const { return NumSteps() + 1; }
    // The page of the hardest step; 0 when there are no steps.
    int HardestPage() const { return hardest + 1; }
    int32_t PlayerSecs() const { return secs; }
    int PlayerHints() const { return hints; }
    // Each false when there is no page to go to.
    bool Next();
    bool Back();
    void GoTo(int newPage);

    std::string Title() const;
    // The summary, or the step's explanation.
    std::string Text() const;
    // The step in a few words ("r4c7 = 5, hidden single in box 6"); empty on the summary.
    std::string Detail() const;
    std::array<CellLook, NUM_CELLS> Cells() const;

private:
    StepExplainer::Result result;
    int32_t secs = 0;
    int hints = 0;
    int hardest = -1;
    int page = 0;
};
