/*
 * Reads puzzles one per line, runs an engine class on each grid and writes the results as text in
 * input order. Each command checks its options first and returns 2 before it reads any input if
 * they are wrong. It then gives ForEachPuzzle a callback, which receives each grid that parsed.
 * The solver, hinter or explainer is created outside the callback, so one object serves every
 * line. A line that is not a puzzle is reported on err with its number and the run goes on, ending
 * with status 1.
 */
#include "engine_commands.h"

#include "cli_options.h"
#include "engine/hinter.h"
#include "engine/solver.h"
#include "engine/step_explainer.h"
#include "engine/sudoku_info.h"
#include "engine/sudoku_state.h"
#include "engine/sudoku_utils.h"

#include <algorithm>
#include <array>
#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace {

// The longest line read as a puzzle: its 81 cells and some room for trailing blanks; longer
// ones are refused without being held in memory.
constexpr size_t MAX_LINE_LENGTH = 128;

// Runs `handle` on every line of `in` that reads as a puzzle; reports the others.
int ForEachPuzzle(std::istream& in, std::ostream& err, const std::function<void(Grid&)>& handle) {
    int status = 0;
    std::string line;
    size_t length = 0;
    // The number goes up for refused lines too, since continue still runs the increment, so
    // messages match the input's own line numbers.
    for (long lineNo = 1; CliOptions::ReadLine(in, line, MAX_LINE_LENGTH, length); ++lineNo) {
        if (length > MAX_LINE_LENGTH) {
            err << "error: line " << lineNo << ": not a puzzle: " << length << " characters, a puzzle has "
                << SudokuUtils::NUM_CELLS << '\n';
            status = 1;
            continue;
        }
        // Trailing blanks are allowed; anything else past the 81 cells makes it no puzzle.
        const size_t end = line.find_last_not_of(" \t\r");
        // For 81 cells followed by two spaces, end is 80 and cells is 81, so the line passes. A
        // line of blanks alone gives npos and counts as 0 cells. Only excess length is refused
        // here; shorter lines go on to Unpack.
        const size_t cells = end == std::string::npos ? 0 : end + 1;
        if (cells > static_cast<size_t>(SudokuUtils::NUM_CELLS)) {
            err << "error: line " << lineNo << ": not a puzzle: " << cells << " characters, a puzzle has "
                << SudokuUtils::NUM_CELLS << '\n';
            status = 1;
            continue;
        }
        // Declared outside the try block so that the grid outlives it. Each line starts with a new
        // one, which the callback is free to change.
        Grid grid;
        try {
            grid = SudokuUtils::Unpack(line);
        } catch (const std::invalid_argument& e) {
            err << "error: line " << lineNo << ": not a puzzle: " << e.what() << '\n';
            status = 1;
            continue;
        }
        // Runs outside the try block, so an exception thrown by a command is not reported as a
        // badly written line.
        handle(grid);
    }
    return status;
}

// The return after the switch gives a value outside the three cases a printable name as well.
const char* ReasonName(Hinter::Reason reason) {
    switch (reason) {
        case Hinter::Reason::NakedSingle: return "NakedSingle";
        case Hinter::Reason::HiddenSingle: return "HiddenSingle";
        case Hinter::Reason::BestGuess: return "BestGuess";
    }
    return "None";
}

}  // namespace

int EngineCommands::Solve(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                          std::ostream& err) {
    CliOptions options("solve", args, {"--max"}, err);
    // The default limit of 2 is enough to tell a single solution from several. The upper bound
    // keeps the cast to int from losing anything.
    const int maxSolutions = static_cast<int>(options.Int("--max", 1, 1000000).value_or(2));
    if (!options.Ok()) return 2;
    Solver solver;
    SudokuInfo info;
    std::string text;
    return ForEachPuzzle(in, err, [&](Grid& grid) {
        solver.Solve(grid, maxSolutions, info);
        text.clear();
        // The solver works on the grid in place, so packing it afterwards gives the solution. With
        // none found, 81 dots fill the first column, and the count and level still follow.
        if (info.numSolutions > 0) SudokuUtils::Pack(text, grid);
        else text.assign(SudokuUtils::NUM_CELLS, '.');
        text += ' ';
        text += std::to_string(info.numSolutions);
        text += ' ';
        text += SudokuInfo::LevelEnumName(info.level);
        text += '\n';
        out << text;
    });
}

int EngineCommands::Grade(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                          std::ostream& err) {
    CliOptions options("grade", args, {}, err);
    if (!options.Ok()) return 2;
    Solver solver;
    SudokuInfo info;
    return ForEachPuzzle(in, err, [&](Grid& grid) {
        // The limit is fixed at 2 here: grading needs to know only whether there is no solution,
        // one, or more than one.
        solver.Solve(grid, 2, info);
        out << SudokuInfo::LevelEnumName(info.level) << ' ' << info.numSolutions << ' ' << info.numClues << ' '
            << info.numHidden << ' ' << info.numOneHidden << ' ' << info.numLocked << ' ' << info.numGuesses
            << '\n';
    });
}

int EngineCommands::Hint(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                         std::ostream& err) {
    CliOptions options("hint", args, {}, err);
    if (!options.Ok()) return 2;
    Hinter hinter;
    return ForEachPuzzle(in, err, [&](Grid& grid) {
        // Each grid's best guess is searched from cell 0, whatever the lines before it were.
        SudokuState::NewSolve();
        const auto hint = hinter.Hint(grid);
        // The line without a hint keeps the order of the others: cell, reason, extra, text. Its
        // cell of -1 lies outside the grid, so a reader can test the first field alone.
        if (!hint) {
            out << "-1 None 0 no hint: the grid is complete or contradictory\n";
            return;
        }
        std::string text = hint->Explain();
        // Newlines become a backslash and an n so that each hint stays on one output line. The
        // search resumes two places on, past the characters just written: with a newline at index
        // 1, it goes on from index 3.
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.replace(at, 1, "\\n");
        out << hint->cell << ' ' << ReasonName(hint->reason) << ' ' << hint->extra << ' ' << text << '\n';
    });
}

int EngineCommands::Explain(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                            std::ostream& err) {
    CliOptions options("explain", args, {}, err);
    if (!options.Ok()) return 2;
    StepExplainer explainer;
    return ForEachPuzzle(in, err, [&](Grid& grid) {
        const StepExplainer::Result r = explainer.Explain(grid);
        // Such a grid gets a summary line alone, without steps, technique counts or a hardest
        // step.
        if (!r.solved) {
            out << "summary None steps 0: no single solution\n";
            return;
        }
        // Indexed by the technique's numeric value, so those values must run from 0 to
        // NUM_TECHNIQUES - 1. The braces set the counts to zero for each grid.
        std::array<int, StepExplainer::NUM_TECHNIQUES> counts{};
        std::string text;
        for (size_t i = 0; i < r.steps.size(); ++i) {
            ++counts[static_cast<size_t>(r.steps[i].technique)];
            text += std::to_string(i + 1);
            text += ' ';
            text += StepExplainer::Describe(r.steps[i]);
            text += '\n';
        }
        text += "summary ";
        text += SudokuInfo::LevelEnumName(r.grading.level);
        text += " steps " + std::to_string(r.steps.size());
        for (int t = 0; t < StepExplainer::NUM_TECHNIQUES; ++t) {
            std::string name = StepExplainer::TechniqueName(static_cast<StepExplainer::Technique>(t));
            // The summary's fields are separated by spaces, so a name of several words is joined
            // with hyphens to stay one field.
            std::replace(name.begin(), name.end(), ' ', '-');
            text += ' ' + name + ' ' + std::to_string(counts[static_cast<size_t>(t)]);
        }
        // One is added to match the step numbers printed above, where index 0 is shown as step 1.
        text += " hardest " + std::to_string(StepExplainer::Hardest(r.steps) + 1) + '\n';
        out << text;
    });
}
