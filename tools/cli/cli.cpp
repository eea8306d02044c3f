#include "cli.h"

#include "engine/hinter.h"
#include "engine/solver.h"
#include "engine/sudoku_info.h"
#include "engine/sudoku_state.h"
#include "engine/sudoku_utils.h"
#include "model/puzzle.h"
#include "platform/random.h"
#include "progress/saga_state.h"

#include <array>
#include <charconv>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>

namespace {

constexpr const char* USAGE =
    "usage: numerella-cli COMMAND [OPTIONS] < puzzles\n"
    "\n"
    "Puzzles are read from standard input, one per line: 81 characters, row-major,\n"
    "'1'-'9' for a given and any other character ('.', '0') for an empty cell.\n"
    "\n"
    "Commands:\n"
    "  solve [--max N]  solve each puzzle, counting solutions up to N (default 2).\n"
    "                   Prints: <first solution, or 81 dots> <numSolutions> <level>\n"
    "  grade            grade each puzzle (solutions counted up to 2).\n"
    "                   Prints: <level> <numSolutions> <numClues> <numHidden>\n"
    "                           <numOneHidden> <numLocked> <numGuesses>\n"
    "  hint             the next step a player could take in each grid.\n"
    "                   Prints: <cell 0-80> <reason> <extra> <explanation>\n"
    "                   reason is NakedSingle (extra 0), HiddenSingle (extra: the group,\n"
    "                   rows 0-8, columns 9-17, boxes 18-26) or BestGuess (extra: the\n"
    "                   number of candidates); line breaks of the explanation are written\n"
    "                   as \\n. A grid without a hint prints\n"
    "                   '-1 None 0 no hint: the grid is complete or contradictory'.\n"
    "  brick --tower T --level L --brick N\n"
    "                   the puzzle of pyramid brick N (0-35, 0 = top) of tower T (1-6)\n"
    "                   in level L (1-5). Prints: <seed> <level> <givens> <solution>\n"
    "  help, --help     this text\n"
    "\n"
    "Levels are None, Simple, Easy, Medium, Hard and Master; None means the puzzle has\n"
    "no solution or more than one. A line that is not a puzzle is reported on standard\n"
    "error as 'error: line N: ...'; the other lines are still processed and the exit\n"
    "code is then 1.\n";

bool ParsePositive(std::string_view text, int& value) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= 1;
}

// Runs `handle` on every line of `in` that reads as a puzzle; reports the others.
int ForEachPuzzle(std::istream& in, std::ostream& err,
                  const std::function<void(Grid&)>& handle) {
    int status = 0;
    std::string line;
    for (long lineNo = 1; std::getline(in, line); ++lineNo) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Grid grid;
        try {
            grid = SudokuUtils::Unpack(line);
        } catch (const std::invalid_argument& e) {
            err << "error: line " << lineNo << ": not a puzzle: " << e.what() << '\n';
            status = 1;
            continue;
        }
        handle(grid);
    }
    return status;
}

int Solve(int maxSolutions, std::istream& in, std::ostream& out, std::ostream& err) {
    Solver solver;
    SudokuInfo info;
    std::string text;
    return ForEachPuzzle(in, err, [&](Grid& grid) {
        solver.Solve(grid, maxSolutions, info);
        text.clear();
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

int Grade(std::istream& in, std::ostream& out, std::ostream& err) {
    Solver solver;
    SudokuInfo info;
    return ForEachPuzzle(in, err, [&](Grid& grid) {
        solver.Solve(grid, 2, info);
        out << SudokuInfo::LevelEnumName(info.level) << ' ' << info.numSolutions << ' '
            << info.numClues << ' ' << info.numHidden << ' ' << info.numOneHidden << ' '
            << info.numLocked << ' ' << info.numGuesses << '\n';
    });
}

const char* ReasonName(Hinter::Reason reason) {
    switch (reason) {
        case Hinter::Reason::NakedSingle: return "NakedSingle";
        case Hinter::Reason::HiddenSingle: return "HiddenSingle";
        case Hinter::Reason::BestGuess: return "BestGuess";
    }
    return "None";
}

int Hint(std::istream& in, std::ostream& out, std::ostream& err) {
    Hinter hinter;
    return ForEachPuzzle(in, err, [&](Grid& grid) {
        // Each grid's best guess is searched from cell 0, whatever the lines before it were.
        SudokuState::NewSolve();
        const auto hint = hinter.Hint(grid);
        if (!hint) {
            out << "-1 None 0 no hint: the grid is complete or contradictory\n";
            return;
        }
        std::string text = hint->Explain();
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.replace(at, 1, "\\n");
        out << hint->cell << ' ' << ReasonName(hint->reason) << ' ' << hint->extra << ' ' << text
            << '\n';
    });
}

// brick --tower T --level L --brick N: the puzzle the game makes for that pyramid brick.
int Brick(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    struct Option {
        const char* name;
        int32_t min, max;
        std::optional<int32_t> value;
    };
    std::array<Option, 3> options = {{{"--tower", 1, SagaState::NUM_TOWERS, std::nullopt},
                                      {"--level", 1, SagaState::NUM_LEVELS, std::nullopt},
                                      {"--brick", 0, SagaState::NUM_BRICKS - 1, std::nullopt}}};
    for (size_t i = 1; i < args.size(); i += 2) {
        Option* option = nullptr;
        for (Option& o : options)
            if (args[i] == o.name) option = &o;
        if (!option) {
            err << "error: brick: unknown option '" << args[i] << "'\n";
            return 2;
        }
        int32_t value = 0;
        const std::string_view text = i + 1 < args.size() ? std::string_view(args[i + 1]) : "";
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || value < option->min ||
            value > option->max) {
            err << "error: brick: " << option->name << " needs a number from " << option->min << " to "
                << option->max << "\n";
            return 2;
        }
        option->value = value;
    }
    for (const Option& o : options) {
        if (!o.value) {
            err << "error: brick: " << o.name << " is missing (brick --tower T --level L --brick N)\n";
            return 2;
        }
    }
    const std::optional<Puzzle> puzzle = SagaState::BrickPuzzle(*options[0].value, *options[1].value,
                                                                *options[2].value);
    if (!puzzle) return 2;
    out << puzzle->seed << ' ' << SudokuInfo::LevelEnumName(puzzle->clueInfo.level) << ' '
        << SudokuUtils::Pack(puzzle->cellValues) << ' ' << SudokuUtils::Pack(puzzle->solution) << '\n';
    return 0;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    SudokuUtils::SetRandomSource(&Random::Instance());
    if (args.empty()) {
        err << USAGE;
        return 2;
    }
    const std::string& command = args[0];
    if (command == "help" || command == "--help" || command == "-h") {
        out << USAGE;
        return 0;
    }
    if (command == "solve") {
        int maxSolutions = 2;
        for (size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--max" && i + 1 < args.size() && ParsePositive(args[i + 1], maxSolutions)) {
                ++i;
            } else {
                err << "error: solve: bad option '" << args[i]
                    << "' (expected --max N with N >= 1)\n";
                return 2;
            }
        }
        return Solve(maxSolutions, in, out, err);
    }
    if (command == "grade") {
        if (args.size() > 1) {
            err << "error: grade takes no options\n";
            return 2;
        }
        return Grade(in, out, err);
    }
    if (command == "hint") {
        if (args.size() > 1) {
            err << "error: hint takes no options\n";
            return 2;
        }
        return Hint(in, out, err);
    }
    if (command == "brick") return Brick(args, out, err);
    err << "error: unknown command '" << command << "'\n\n" << USAGE;
    return 2;
}
