/*
 * Explains a grid's givens once, at construction, and then presents the stored result page by
 * page. The current page number is the one state that changes afterwards: the navigation methods
 * keep it between 0 and the number of steps, and the title, text, detail and cell looks are worked
 * out from it on each call. Page 0 is the summary, so page p reads step p - 1.
 */
#include "solve_review.h"

#include "format_num.h"

#include <algorithm>

namespace {
using Technique = StepExplainer::Technique;

// Cells count row by row from 0: cell 30 is row 4, column 4.
std::string CellName(int cell) {
    return "row " + std::to_string(cell / 9 + 1) + ", column " + std::to_string(cell % 9 + 1);
}

// Groups 0-8 are rows, 9-17 columns and the rest boxes, so group 23 is box 6.
std::string GroupName(int grp) {
    const char* kind = grp < 9 ? "row " : grp < 18 ? "column " : "box ";
    return kind + std::to_string(grp % 9 + 1);
}

std::string Counted(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

SolveReview::SolveReview(const Grid& givens, int32_t playerSecs, int playerHints)
    : secs(playerSecs), hints(playerHints) {
    StepExplainer explainer;
    result = explainer.Explain(givens);
    // Without a solution the partial path is dropped, which leaves the summary as the only page.
    // This has to precede the search for the hardest step, whose index must fit the list that is
    // kept.
    if (!result.solved) result.steps.clear();
    hardest = StepExplainer::Hardest(result.steps);
}

bool SolveReview::Next() {
    if (page + 1 >= PageCount()) return false;
    ++page;
    return true;
}

bool SolveReview::Back() {
    if (page == 0) return false;
    --page;
    return true;
}

// There is at least the summary page, so the clamp's upper bound is never below 0.
void SolveReview::GoTo(int newPage) { page = std::clamp(newPage, 0, PageCount() - 1); }

std::string SolveReview::Title() const {
    if (page == 0) {
        // The level indexes the name table, so it is forced into the table's range first.
        const int level = std::clamp(static_cast<int>(result.grading.level), 0,
                                     static_cast<int>(SudokuInfo::levelNames.size()) - 1);
        return std::string("Review: ") + SudokuInfo::levelNames[level] + " puzzle";
    }
    const StepExplainer::Step& s = result.steps[page - 1];
    std::string name = StepExplainer::TechniqueName(s.technique);
    if (s.technique == Technique::Pointing || s.technique == Technique::Claiming) name = "locked candidates";
    // Raises the first letter by ASCII arithmetic, which relies on the name starting with a
    // lower-case letter: 'l' becomes 'L'.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return "Step " + std::to_string(page) + " of " + std::to_string(NumSteps()) + ": " + name;
}

std::string SolveReview::Text() const {
    if (page > 0) return result.steps[page - 1].explanation;
    if (!result.solved) return "This puzzle has no single solution to explain.";
    std::array<int, StepExplainer::NUM_TECHNIQUES> counts{};
    for (const StepExplainer::Step& s : result.steps) ++counts[static_cast<size_t>(s.technique)];
    // Pointing and claiming are counted apart but reported to the player as one technique.
    const int locked = counts[static_cast<size_t>(Technique::Pointing)] + counts[static_cast<size_t>(Technique::Claiming)];
    const int guesses = counts[static_cast<size_t>(Technique::Guess)];
    std::string text = "Solved in " + Counted(NumSteps(), "step", "steps") + ": " +
                       Counted(counts[static_cast<size_t>(Technique::NakedSingle)], "naked single", "naked singles") + ", " +
                       Counted(counts[static_cast<size_t>(Technique::HiddenSingle)], "hidden single", "hidden singles") + " and " +
                       Counted(locked, "locked candidates step", "locked candidates steps") + ".\n";
    text += guesses == 0 ? "Solved by logic alone." : "Guesses needed: " + std::to_string(guesses) + ".";
    // The index is negative when there is no hardest step; otherwise adding 1 gives the step
    // number that the titles use.
    if (hardest >= 0) {
        const Technique t = result.steps[hardest].technique;
        const std::string name = t == Technique::Guess ? "a guess"
                                 : t == Technique::Pointing || t == Technique::Claiming
                                     ? "locked candidates"
                                     : std::string("a ") + StepExplainer::TechniqueName(t);
        text += " The hardest is step " + std::to_string(hardest + 1) + ", " + name + ".";
    }
    text += "\nYour time: " + FormatNum::FormatSecs(secs, 60) + ", hints: " + std::to_string(hints) + ".";
    return text;
}

std::string SolveReview::Detail() const {
    if (page == 0) return {};
    const StepExplainer::Step& s = result.steps[page - 1];
    const std::string digit = std::to_string(s.digit);
    switch (s.technique) {
        case Technique::NakedSingle:
            return CellName(s.cell) + ": " + digit + ", the one number left there";
        case Technique::HiddenSingle:
            return CellName(s.cell) + ": " + digit + ", its one place in " + GroupName(s.groups[0]);
        case Technique::Guess: {
            std::string options;
            // Bit d - 1 stands for digit d: options of 18 has bits 1 and 4 set and reads "2 or 5".
            for (int d = 1; d <= 9; ++d)
                if (s.options & (1 << (d - 1))) options += (options.empty() ? "" : " or ") + std::to_string(d);
            return CellName(s.cell) + ": " + options + "; the solution's branch takes " + digit;
        }
        case Technique::Pointing:
        case Technique::Claiming:
            // The first group is where the digit is confined, the second the one it shares those
            // cells with.
            return digit + " in " + GroupName(s.groups[0]) + " lies in " + GroupName(s.groups[1]) + ": " +
                   Counted(static_cast<int>(s.removed.size()), "candidate", "candidates") + " removed";
    }
    return {};
}

std::array<SolveReview::CellLook, SolveReview::NUM_CELLS> SolveReview::Cells() const {
    std::array<CellLook, NUM_CELLS> looks{};
    // The summary shows the finished grid, a step page the grid as it stands at that step.
    const Grid shown = page == 0 ? result.solution : StepExplainer::GridAfter(result, page - 1);
    for (int c = 0; c < NUM_CELLS; ++c) {
        const bool given = result.givens[c] >= 1 && result.givens[c] <= 9;
        looks[c].digit = shown[c] >= 1 && shown[c] <= 9 ? shown[c] : 0;
        // Each filled cell that is not a given starts as Earlier; the current step's own cells are
        // restyled below.
        looks[c].style = given ? CellStyle::Given : looks[c].digit ? CellStyle::Earlier : CellStyle::Empty;
    }
    if (page == 0 || !result.solved) return looks;
    const StepExplainer::Step& s = result.steps[page - 1];
    for (int g : s.groups)
        for (int c : SudokuUtils::grpCells[g]) looks[c].inGroup = true;
    // A placement sets its digit and style itself and is done, since the marks below belong to
    // candidate removals.
    if (s.IsPlacement()) {
        looks[s.cell].digit = s.digit;
        looks[s.cell].style = s.technique == Technique::Guess ? CellStyle::Guess : CellStyle::Placed;
        return looks;
    }
    // These cells keep their digit field and carry the step's digit only as a mark. Removed cells
    // are styled last, so that style would win for a cell in both lists.
    for (int c : s.cells) {
        looks[c].style = CellStyle::Locked;
        looks[c].mark = s.digit;
    }
    for (int c : s.removed) {
        looks[c].style = CellStyle::Removed;
        looks[c].mark = s.digit;
    }
    return looks;
}
