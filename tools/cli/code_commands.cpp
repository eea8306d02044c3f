#include "code_commands.h"

#include "cli_options.h"
#include "engine/sudoku_utils.h"
#include "model/pasted_puzzle.h"
#include "model/puzzle.h"
#include "model/puzzle_code.h"

#include <istream>
#include <ostream>

namespace {
// The longest line read: a code in its link, or 81 cells with blanks between them.
constexpr size_t MAX_LINE_LENGTH = 512;
}  // namespace

// code encode|decode < lines: each line a reference number, a code (or its link) or 81 cells;
// encode prints its code, decode its 81-character line.
int CodeCommands::Code(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                       std::ostream& err) {
    const std::string direction = args.size() > 1 ? args[1] : "";
    if (direction != "encode" && direction != "decode") {
        err << "error: code: give 'code encode' or 'code decode'\n";
        return 2;
    }
    CliOptions options("code " + direction, std::vector<std::string>(args.begin() + 1, args.end()), {}, err);
    if (!options.Ok()) return 2;
    const bool encode = direction == "encode";

    int status = 0;
    std::string line;
    size_t length = 0;
    for (long lineNo = 1; CliOptions::ReadLine(in, line, MAX_LINE_LENGTH, length); ++lineNo) {
        if (length > MAX_LINE_LENGTH) {
            err << "error: line " << lineNo << ": not a puzzle: " << length << " characters\n";
            status = 1;
            continue;
        }
        const PastedPuzzle read = PastedPuzzle::Read(line);
        if (!read.Ok()) {
            err << "error: line " << lineNo << ": " << read.message << '\n';
            status = 1;
            continue;
        }
        const Grid givens = read.kind == PastedPuzzle::Kind::Seed ? Puzzle(read.seed).cellValues : read.givens;
        out << (encode ? PuzzleCode::Encode(givens) : SudokuUtils::Pack(givens)) << '\n';
    }
    return status;
}
