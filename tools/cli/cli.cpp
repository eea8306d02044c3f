/*
 * Turns the words of a command line into one call and an exit code. The first word picks the
 * handler, which gets the whole argument list with the command still in front, plus the streams it
 * works on; its return value goes straight back to the caller. Help and version are answered here
 * without a handler. A missing or unknown command gives 2 and puts the usage text on the error
 * stream, so the normal output stays empty.
 */
#include "cli.h"

#include "backup_commands.h"
#include "code_commands.h"
#include "data_commands.h"
#include "engine/sudoku_utils.h"
#include "engine_commands.h"
#include "numerella_version.h"
#include "platform/random.h"
#include "puzzle_commands.h"

#include <ostream>

namespace {

// Adjacent literals join into one string, so each piece needs its own line end or it runs into the
// next. Option names and ranges are repeated by hand from the commands' own checks, such as
// --data-dir and -o in backup_commands.cpp, so change both together. The seed arithmetic for
// generate, worked through: --start-seed 13 --level 2 begins at 13 - 3 + 2 - 1 = 11, and 11 mod 5
// + 1 is 2, the level asked for.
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
    "  explain          the logical path of each puzzle from its givens to its solution,\n"
    "                   the grading solver's techniques in its order, one step a line:\n"
    "                   <n> <cell> = <digit> <technique> (placements, cells as r1c1-r9c9)\n"
    "                   or <n> pointing|claiming <digit>: <group>, <group> -x <cells>\n"
    "                   then: summary <level> steps <n> naked-single <n> hidden-single <n>\n"
    "                   pointing <n> claiming <n> guess <n> hardest <step>; a puzzle\n"
    "                   without a single solution prints 'summary None steps 0: ...'\n"
    "  generate --seed S\n"
    "                   the puzzle of one reference number (0-999999999; the number\n"
    "                   mod 5 + 1 is its target level). Prints: <seed> <level> <givens>\n"
    "                   <solution>\n"
    "  generate --level L [--count N]\n"
    "                   N new puzzles of level L seeded from the clock (up to 20\n"
    "                   generations each, as the game makes them)\n"
    "  generate --start-seed S --level L\n"
    "                   the first puzzle of level L from the seeds S - S mod 5 + L - 1,\n"
    "                   +5, +10 ... (at most 20 tries)\n"
    "  daily [--day N | --date YYYY-MM-DD] [--level L]\n"
    "                   the daily puzzles of a local day (default today), all five\n"
    "                   levels or one. Prints: <level> <seed> <givens> <solution>\n"
    "  brick --tower T --level L --brick N\n"
    "                   the puzzle of pyramid brick N (0-35, 0 = top) of tower T (1-6)\n"
    "                   in level L (1-5). Prints: <seed> <level> <givens> <solution>\n"
    "  inspect --data-dir DIR\n"
    "                   the player's stored data in DIR: the game state line by line,\n"
    "                   every saved puzzle by key, the other keys; a record that cannot\n"
    "                   be decoded is reported by key on standard error (exit code 1)\n"
    "  code encode | code decode\n"
    "                   each line a reference number, a puzzle code (or its link) or\n"
    "                   81 cells; encode prints its puzzle code, decode its 81-character\n"
    "                   line. A line that is not a puzzle with one solution is reported\n"
    "                   with the reason\n"
    "  backup --data-dir DIR -o FILE\n"
    "                   writes every stored record of the player in DIR to FILE, a\n"
    "                   progress backup with a format version and a check sum\n"
    "  restore --data-dir DIR [--yes] FILE\n"
    "                   checks the whole backup FILE, says what it would replace and asks\n"
    "                   (--yes: does not ask); then saves the current data to a\n"
    "                   before-restore file in DIR and replaces it in one transaction.\n"
    "                   A damaged, foreign or newer backup changes nothing\n"
    "  print --level L [--count N] [--per-page K] [--page A4|Letter] [--solutions]\n"
    "        -o FILE.pdf\n"
    "                   a printable sheet of N new puzzles of level L, K a page (1, 2, 4\n"
    "                   or 6; default 4), each with its level, reference number, code and\n"
    "                   QR code; --solutions adds their solutions at the end. Prints\n"
    "                   <seed> <level> <code> for each\n"
    "  help, --help     this text\n"
    "  --version        the program's version\n"
    "\n"
    "Levels are None, Simple, Easy, Medium, Hard and Master (Simple is shown to players\n"
    "as Gentle; --level also takes 1-5); None means the puzzle has\n"
    "no solution or more than one. A line that is not a puzzle is reported on standard\n"
    "error as 'error: line N: ...'; the other lines are still processed and the exit\n"
    "code is then 1.\n";

}  // namespace

// The program's own name must not be in args, since args[0] is taken as the command. The streams
// are parameters, so a caller can pass string streams and read back what a command printed.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    // Set before the dispatch, so a command that reaches the engine finds its random source in
    // place and needs no set-up of its own.
    SudokuUtils::SetRandomSource(&Random::Instance());
    // Must stay ahead of the read of args[0], which is undefined on an empty list.
    if (args.empty()) {
        err << USAGE;
        return 2;
    }
    const std::string& command = args[0];
    // Help that was asked for is a result, so it goes to the normal output with code 0, unlike the
    // same text after a mistake.
    if (command == "help" || command == "--help" || command == "-h") {
        out << USAGE;
        return 0;
    }
    // Seen only as the first word: in solve --version the option is left to Solve.
    if (command == "--version") {
        out << "numerella-cli " << NUMERELLA_VERSION << "\n";
        return 0;
    }
    // Names are compared exactly, capitals included, so Solve would end at the unknown command
    // below. The command stays in args because handlers count from it: CliOptions starts reading
    // at args[1].
    if (command == "solve") return EngineCommands::Solve(args, in, out, err);
    if (command == "grade") return EngineCommands::Grade(args, in, out, err);
    if (command == "explain") return EngineCommands::Explain(args, in, out, err);
    if (command == "hint") return EngineCommands::Hint(args, in, out, err);
    // Commands that work from their options alone are given no input stream.
    if (command == "generate") return PuzzleCommands::Generate(args, out, err);
    if (command == "daily") return PuzzleCommands::Daily(args, out, err);
    if (command == "brick") return PuzzleCommands::Brick(args, out, err);
    if (command == "inspect") return DataCommands::Inspect(args, out, err);
    // The word after code is a direction, not an option; the handler drops the first word, so that
    // CliOptions sees the direction in the command's place.
    if (command == "code") return CodeCommands::Code(args, in, out, err);
    if (command == "backup") return BackupCommands::Backup(args, out, err);
    // Here the input stream carries the answer to the question restore asks, not puzzles.
    if (command == "restore") return BackupCommands::Restore(args, in, out, err);
    // Reached only when no name above matched, as each match returns.
    err << "error: unknown command '" << command << "'\n\n" << USAGE;
    return 2;
}
