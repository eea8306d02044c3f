/*
 * Calls RunCli inside the test process, with string streams in place of the terminal, and checks
 * the exit code, the output and the error text. Commands that read lines get good and bad ones
 * mixed, because a bad line has to be reported by its number while its neighbours are still
 * answered. In these cases exit code 0 means success, 1 that a line, record or folder could not be
 * handled, and 2 that the command line itself was refused. The inspect tests first build data
 * folders under the temporary directory and then check what the command prints about them.
 */
#include "cli.h"
#include "cli_options.h"
#include "engine/sudoku_utils.h"
#include "model/game_manager.h"
#include "model/puzzle.h"
#include "platform/preference_store.h"
#include "platform/sqlite_preference_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Seventeen givens with a single solution, written row by row: cell n lies in row n / 9 and column
// n % 9, both counted from 0.
const std::string kPuzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
const std::string kSolution =
    "417369825632158947958724316825437169791586432346912758289643571573291684164875293";

struct CliRun {
    int code;
    std::string out, err;
};

// The command runs in the calling process, so static game state left by a test is visible to it.
CliRun Cli(std::vector<std::string> args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = RunCli(args, in, out, err);
    return {code, out.str(), err.str()};
}

TEST(Cli, SolvePrintsSolutionCountAndLevel) {
    const CliRun r = Cli({"solve"}, kPuzzle + "\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, kSolution + " 1 Hard\n");
}

TEST(Cli, SolveCountsUpToMax) {
    const std::string empty(81, '.');
    // The reply is 81 cells, a space, the count and the level, so substr(82) drops the cells and
    // leaves open which of the many solutions was printed. A reply shorter than 82 characters
    // makes substr throw, which fails the test too.
    EXPECT_EQ(Cli({"solve", "--max", "5"}, empty + "\n").out.substr(82), "5 None\n");
    // Without --max the count stops at 2, which is enough to tell a single solution from several.
    EXPECT_EQ(Cli({"solve"}, empty + "\n").out.substr(82), "2 None\n");
    std::string clash = kPuzzle;
    // Cell 0 already holds a 4, so a second one beside it breaks the first row and no solution
    // exists; 81 dots then stand where the solution would be. The carriage return at the end of
    // this line must not count as a cell.
    clash[1] = '4';
    EXPECT_EQ(Cli({"solve"}, clash + "\r\n").out, std::string(81, '.') + " 0 None\n");
}

TEST(Cli, GradePrintsTheCounters) {
    const CliRun r = Cli({"grade"}, kPuzzle + "\n");
    EXPECT_EQ(r.code, 0);
    // Reading field by field leaves room for further counters after these three. The clue count is
    // the 17 givens of kPuzzle.
    std::istringstream fields(r.out);
    std::string level;
    int solutions = 0, clues = 0;
    fields >> level >> solutions >> clues;
    EXPECT_EQ(level, "Hard");
    EXPECT_EQ(solutions, 1);
    EXPECT_EQ(clues, 17);
}

TEST(Cli, BadLinesAreReportedAndTheRestStillProcessed) {
    const CliRun r = Cli({"solve"}, "too short\n" + kPuzzle + "\n\n" + kPuzzle + "\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, kSolution + " 1 Hard\n" + kSolution + " 1 Hard\n");
    EXPECT_NE(r.err.find("error: line 1: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("error: line 3: "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("line 2"), std::string::npos) << r.err;
}

TEST(Cli, UsageErrors) {
    EXPECT_EQ(Cli({}, "").code, 2);
    EXPECT_EQ(Cli({"frobnicate"}, "").code, 2);
    // The first entry spells out its type so that the element type of the list can be deduced; the
    // plain braced entries are then converted to it.
    for (auto bad : {std::vector<std::string>{"solve", "--max"}, {"solve", "--max", "0"},
                     {"solve", "--max", "x"}, {"solve", "--fast"}, {"grade", "--max", "2"},
                     {"hint", "--all"}}) {
        // A solvable puzzle waits on the input, so the empty output shows that bad options are
        // refused before a line is answered.
        const CliRun r = Cli(bad, kPuzzle);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("error:"), std::string::npos);
    }
    const CliRun help = Cli({"--help"}, "");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("solve [--max N]"), std::string::npos);
    EXPECT_NE(help.out.find("grade"), std::string::npos);
    EXPECT_NE(help.out.find("hint"), std::string::npos);
    // The help quotes the start of the reply for a grid without a hint. The hint test below
    // expects the same words, so a change to that reply has to be made in both places.
    EXPECT_NE(help.out.find("-1 None 0 no hint"), std::string::npos);
}

// Option values longer than a path, and numbers longer than any 64-bit one, are refused with
// a short message that names the option.
TEST(Cli, RefusesOverlongOptionValues) {
    // One character over the limit: 4096 + 1 = 4097, the figure quoted in the first message.
    const std::string longPath(CliOptions::MAX_VALUE_LENGTH + 1, 'd');
    // The leading zeros make the text too long although its value is just 7, so the refusal has to
    // rest on the length and not on the number.
    const std::string longNumber = std::string(CliOptions::MAX_NUMBER_LENGTH, '0') + "7";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"inspect", "--data-dir", longPath}, "error: inspect: --data-dir is too long (4097 characters, at most 4096)"},
        {{"generate", "--seed", longNumber}, "error: generate: --seed needs a whole number from 0 to 999999999, not "},
        {{"solve", "--max", longPath}, "error: solve: --max is too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const CliRun r = Cli(c.args, kPuzzle);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        // Searching backwards from position 0 can match at the start alone, so this tests that the
        // error begins with the message.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_LT(r.err.size(), 120u) << "the whole value was echoed";
    }
    // One zero fewer gives a number of exactly the longest length allowed, and the same value 7 is
    // accepted as a seed.
    EXPECT_EQ(Cli({"generate", "--seed", std::string(CliOptions::MAX_NUMBER_LENGTH - 1, '0') + "7"}, "").code, 0);
}

// A puzzle line far longer than a puzzle is an error of its own line, not a puzzle read from its
// first 81 characters; the lines around it are still solved.
TEST(Cli, RefusesOverlongPuzzleLines) {
    const std::string huge = kPuzzle + std::string(200000, '1');
    // The long line has 81 + 200000 cells and a carriage return, which together make the 200082 in
    // the message. The last line has blanks and a carriage return after its 81 cells and is still
    // solved.
    const CliRun r = Cli({"solve"}, kPuzzle + "\n" + huge + "\r\n" + kPuzzle + "   \r\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, kSolution + " 1 Hard\n" + kSolution + " 1 Hard\n");
    EXPECT_EQ(r.err, "error: line 2: not a puzzle: 200082 characters, a puzzle has 81\n");
}

// Lines read around the longest one kept: a line end after it or not, a carriage return that
// is or is not the character too many (it counts until it is taken away), and a last line
// without a line end.
TEST(Cli, ReadLineKeepsShortLinesAndMeasuresLongOnes) {
    // A limit of 8 keeps the cases short enough to check by hand.
    constexpr size_t MAX = 8;
    struct Case {
        std::string input;
        std::vector<std::pair<std::string, size_t>> lines;  // kept text, length (if too long)
    };
    const std::string seven(MAX - 1, 'c'), eight(MAX, 'a'), nine(MAX + 1, 'b');
    // Seven characters and a carriage return make 8, which fits, and the length drops to 7 once
    // the return is taken away. Eight and a carriage return make 9, so that line is too long
    // although its text alone would fit. Two times nine and a carriage return make 19, which is 2
    // * 8 + 3: the true length is reported, not the point where reading gave up.
    const std::vector<Case> cases = {
        {"", {}},
        {"\n\r\n", {{"", 0}, {"", 0}}},
        {eight + "\n" + eight, {{eight, MAX}, {eight, MAX}}},
        {seven + "\r\n" + seven + "\r", {{seven, MAX - 1}, {seven, MAX - 1}}},
        {eight + "\r\n" + eight + "\r", {{"", MAX + 1}, {"", MAX + 1}}},
        {nine + "\nx", {{"", MAX + 1}, {"x", 1}}},
        {nine, {{"", MAX + 1}}},
        {seven + "\r\r\n", {{"", MAX + 1}}},
        {nine + nine + "\r\nyz\r\n", {{"", 2 * MAX + 3}, {"yz", 2}}},
        {nine + nine, {{"", 2 * MAX + 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.input));
        std::istringstream in(c.input);
        std::string line;
        size_t length = 0;
        for (const auto& [text, expected] : c.lines) {
            ASSERT_TRUE(CliOptions::ReadLine(in, line, MAX, length));
            EXPECT_EQ(length, expected);
            // Even for the line of 19 characters the buffer may hold at most 9, so a huge line
            // cannot fill the memory.
            EXPECT_LE(line.size(), MAX + 1);
            // What remains in the buffer after a line that is too long is left open; the empty
            // texts in the table are placeholders.
            if (expected <= MAX) {
                EXPECT_EQ(line, text);
            }
        }
        // The end of the input has to stay the end when asked again, and a final line end must not
        // yield one more empty line.
        EXPECT_FALSE(CliOptions::ReadLine(in, line, MAX, length));
        EXPECT_FALSE(CliOptions::ReadLine(in, line, MAX, length));
    }
}

TEST(Cli, HintPrintsCellReasonExtraAndEscapedExplanation) {
    std::string oneEmpty = kSolution;
    // Cell 40 is row 5, column 5. As the single gap in a solved grid it leaves one possible digit.
    oneEmpty[40] = '.';
    const std::string boxSingle =
        ".................1..2..3.4........25....1.....6.78.........679.1....5...8.4......";
    const CliRun r = Cli({"hint"}, oneEmpty + "\n" + boxSingle + "\r\n" + kSolution + "\n");
    EXPECT_EQ(r.code, 0) << r.err;
    // The explanations contain line breaks, which are printed as a backslash and an n so that a
    // reply stays on one line. A complete grid is not an error: it gets cell -1, and the exit code
    // above is still 0.
    EXPECT_EQ(r.out,
              "40 NakedSingle 0 Only one number is possible\\nas all others can be found\\nin the "
              "row, column or box.\n"
              "39 HiddenSingle 22 One of the possible\\nnumbers is not allowed\\nanywhere else in "
              "the box.\n"
              "-1 None 0 no hint: the grid is complete or contradictory\n");
}

// Each puzzle's steps, one a line, end with its summary; the placements fill exactly the empty
// cells with the solution's digits, and a bad line is reported without stopping the others.
TEST(Cli, ExplainPrintsEveryStepThenASummary) {
    std::string oneEmpty = kSolution;
    oneEmpty[80] = '.';
    const std::string empty(81, '.');
    // The input holds a puzzle with 64 gaps, a bad line, a grid with one gap and an empty grid, in
    // that order.
    const CliRun r = Cli({"explain"}, kPuzzle + "\nnot a grid\n" + oneEmpty + "\n" + empty + "\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "error: line 2: not a puzzle: digit string has 10 characters, 81 needed\n");
    std::istringstream lines(r.out);
    std::string line, filled = kPuzzle;
    int n = 0;
    // The loop stops at the first summary and leaves it in line, where the checks after the loop
    // need it. The replies to the later puzzles stay unread in the stream.
    while (std::getline(lines, line) && line.rfind("summary", 0) != 0) {
        ++n;
        EXPECT_EQ(line.substr(0, line.find(' ')), std::to_string(n)) << line;
        const size_t eq = line.find(" = ");
        // A step without an equals sign places no digit; it has to be one of the two kinds that
        // just rule numbers out.
        if (eq == std::string::npos) {
            EXPECT_TRUE(line.find(" pointing ") != std::string::npos || line.find(" claiming ") != std::string::npos)
                << line;
            continue;
        }
        // In "1 r9c9 = 3 naked single" the search finds " r" at 1, so rc is 3 and points at the
        // row digit, and the column digit is two further on. That gives 8 * 9 + 8 = 80, the last
        // cell.
        const size_t rc = line.find(" r") + 2;
        const int cell = (line[rc] - '1') * 9 + (line[rc + 2] - '1');
        // The cell must still be empty, so a step can neither overwrite a given nor fill a cell
        // twice.
        EXPECT_EQ(filled[cell], '.') << line;
        filled[cell] = line[eq + 3];
    }
    EXPECT_EQ(filled, kSolution);
    // The fixed text takes 19 characters, which leaves two for the number of steps. The 64 gaps
    // need at least 64 steps, so the comparison holds as long as there are fewer than 100.
    EXPECT_EQ(line.substr(0, 21), "summary Hard steps " + std::to_string(n));
    EXPECT_NE(line.find(" guess 0 hardest "), std::string::npos) << line;
    std::string rest;
    // The output contains no zero byte, so using one as the delimiter reads the rest in one go,
    // line ends included.
    std::getline(lines, rest, '\0');
    EXPECT_EQ(rest,
              "1 r9c9 = 3 naked single\n"
              "summary Simple steps 1 naked-single 1 hidden-single 0 pointing 0 claiming 0 guess 0 hardest 1\n"
              "summary None steps 0: no single solution\n");
}

// Each line's best guess is searched from cell 0, whatever guess the line before made, and a
// bad line is reported without stopping the others.
TEST(Cli, HintLinesAreIndependent) {
    const std::string noSingles =
        "....4...1.3.6.....8........1.9..5.........87....2......7....26.5...94.........3..";
    const std::string empty(81, '.');
    // The first grid's best guess is cell 33, with 2 candidates. In the empty grid the 81 cells
    // tie at 9, so the answer depends on where the search starts, and a start carried over from
    // the first line could show up as a cell other than 0.
    const CliRun r = Cli({"hint"}, noSingles + "\nnot a grid\n" + empty + "\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out,
              "33 BestGuess 2 This cell has just 2 possible numbers to consider.\n"
              "0 BestGuess 9 This cell has just 9 possible numbers to consider.\n");
    EXPECT_NE(r.err.find("error: line 2: "), std::string::npos) << r.err;
}

TEST(Cli, BrickPrintsThePuzzleOfAPyramidBrick) {
    // Tower 1, level 1, brick 0 plays the fixed reference number 390390799.
    const CliRun r = Cli({"brick", "--tower", "1", "--level", "1", "--brick", "0"}, "");
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream fields(r.out);
    std::string seed, level, givens, solution;
    fields >> seed >> level >> givens >> solution;
    EXPECT_EQ(seed, "390390799");
    ASSERT_EQ(givens.size(), 81u);
    // Both strings are used as whole grids below, so the test stops here if either has the wrong
    // length.
    ASSERT_EQ(solution.size(), 81u);
    // The givens have exactly the printed solution and grade at the printed level.
    EXPECT_EQ(Cli({"solve"}, givens + "\n").out, solution + " 1 " + level + "\n");
    // The same options in the opposite order must give the same reply.
    EXPECT_EQ(Cli({"brick", "--brick", "0", "--level", "1", "--tower", "1"}, "").out, r.out);

    // Towers 0 and 7, level 6 and bricks -1 and 36 lie one step outside the ranges used for
    // bricks: towers 1 to 6, levels 1 to 5 and bricks 0 to 35. The other entries lack an option or
    // a value, give a word for a number or add an unknown option.
    for (auto bad : {std::vector<std::string>{"brick"}, {"brick", "--tower", "1", "--level", "1"},
                     {"brick", "--tower", "0", "--level", "1", "--brick", "0"},
                     {"brick", "--tower", "7", "--level", "1", "--brick", "0"},
                     {"brick", "--tower", "1", "--level", "6", "--brick", "0"},
                     {"brick", "--tower", "1", "--level", "1", "--brick", "36"},
                     {"brick", "--tower", "1", "--level", "1", "--brick", "-1"},
                     {"brick", "--tower", "x", "--level", "1", "--brick", "0"},
                     {"brick", "--tower", "1", "--level", "1", "--brick"},
                     {"brick", "--tower", "1", "--level", "1", "--brick", "0", "--fast"}}) {
        const CliRun e = Cli(bad, "");
        EXPECT_EQ(e.code, 2) << bad.size();
        EXPECT_TRUE(e.out.empty());
        EXPECT_NE(e.err.find("error: brick: "), std::string::npos) << e.err;
    }
}

TEST(Cli, GenerateAndDailyAreReproducible) {
    const CliRun seed = Cli({"generate", "--seed", "123457"}, "");
    ASSERT_EQ(seed.code, 0) << seed.err;
    EXPECT_EQ(seed.out.rfind("123457 ", 0), 0u) << seed.out;
    EXPECT_EQ(Cli({"generate", "--seed", "123457"}, "").out, seed.out);

    const CliRun many = Cli({"generate", "--level", "Easy", "--count", "3"}, "");
    ASSERT_EQ(many.code, 0) << many.err;
    std::istringstream lines(many.out);
    std::string line;
    int n = 0;
    for (; std::getline(lines, line); ++n) {
        std::istringstream f(line);
        long s = 0;
        std::string level;
        f >> s >> level;
        // A line that does not start with a number leaves s at 0, and 0 % 5 is not 1, so it fails
        // here as well.
        EXPECT_EQ(s % 5, 1) << line;  // the seed codes its target level
    }
    EXPECT_EQ(n, 3);

    // --date and --day name the same day; one level is one line of the five.
    const CliRun byDate = Cli({"daily", "--date", "2025-12-23"}, "");
    ASSERT_EQ(byDate.code, 0) << byDate.err;
    EXPECT_EQ(Cli({"daily", "--day", "20445"}, "").out, byDate.out);
    const CliRun hard = Cli({"daily", "--day", "20445", "--level", "4"}, "");
    // An empty reply would also be found, at position 0. The next check, that the reply starts
    // with "Hard ", rules that out.
    EXPECT_NE(byDate.out.find(hard.out), std::string::npos);
    EXPECT_EQ(hard.out.rfind("Hard ", 0), 0u) << hard.out;
    EXPECT_EQ(Cli({"daily", "--day", "20445", "--level", "hard"}, "").out, hard.out);

    // A month of 257 cut to 8 bits would become 1, and a year of 67561 cut to 16 bits would become
    // 2025, both valid. The seed 1000000000 is one above the largest allowed, and a seed together
    // with a level, or a day together with a date, would ask for two things at once.
    for (auto bad : {std::vector<std::string>{"generate"}, {"generate", "--seed", "1000000000"},
                     {"generate", "--seed", "5", "--level", "Easy"}, {"generate", "--level", "Extreme"},
                     {"generate", "--start-seed", "5"}, {"daily", "--date", "2025-02-30"},
                     // Parts out of range must not wrap round into another valid date.
                     {"daily", "--date", "2025-257-01"}, {"daily", "--date", "67561-01-01"},
                     {"daily", "--date", "99999999999-01-01"},
                     {"daily", "--day", "1", "--date", "2025-01-01"}, {"daily", "--level"}}) {
        const CliRun e = Cli(bad, "");
        EXPECT_EQ(e.code, 2) << bad[0] << " " << (bad.size() > 1 ? bad[1] : "");
        EXPECT_NE(e.err.find("error: "), std::string::npos);
    }
}

TEST(Cli, InspectReportsEveryRecordAndSkipsDamagedOnes) {
    // The process id keeps test runs at the same time out of each other's folder. A folder left by
    // an earlier process with the same id is removed first.
    const auto dir = std::filesystem::temp_directory_path() / ("numerella-inspect-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        // The store is filled, flushed and uninstalled within this block, before inspect opens the
        // folder by its path.
        auto store = std::make_shared<SqlitePreferenceStore>(dir);
        PreferenceStore::Install(store);
        ProcessState::ResetAll();
        GameManager::hintPoints = 12;
        GameManager::SaveState();
        // A puzzle saved in Plain mode turns up below as record s11, which starts with its
        // reference number 123457.
        GameManager::mode = GameManager::GameMode::Plain;
        Puzzle p(123457);
        GameManager::SavePuzzle(p);
        // This text is not a packed record. Inspect has to name s33 on the error stream and end
        // with code 1, yet still print the other records.
        store->SetString("s33", "this record was damaged on the way");
        store->SetInt("TableNum", 4);
        store->Flush();
        PreferenceStore::Install(nullptr);
        ProcessState::ResetAll();
    }
    const CliRun r = Cli({"inspect", "--data-dir", dir.string()}, "");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("  line 2: 12\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  s11: 123457;"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  TableNum = 4\n"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("error: s33: cannot be decoded"), std::string::npos) << r.err;

    // A folder that is not there is a failure at run time, code 1; leaving out the option
    // altogether is a usage error, code 2.
    EXPECT_EQ(Cli({"inspect", "--data-dir", (dir / "missing").string()}, "").code, 1);
    EXPECT_EQ(Cli({"inspect"}, "").code, 2);
    std::filesystem::remove_all(dir);
}

TEST(Cli, CodeEncodeAndDecodeTurnEveryFormIntoTheOthers) {
    const CliRun encoded = Cli({"code", "encode"}, kPuzzle + "\n");
    ASSERT_EQ(encoded.code, 0) << encoded.err;
    ASSERT_EQ(encoded.out.back(), '\n');
    // The final line end is cut off so that the code can be placed inside other input lines.
    const std::string code = encoded.out.substr(0, encoded.out.size() - 1);
    EXPECT_EQ(Cli({"code", "decode"}, code + "\n").out, kPuzzle + "\n");
    EXPECT_EQ(Cli({"code", "decode"}, "https://numerella.app/p/" + code + "\n").out, kPuzzle + "\n");

    // A reference number names the puzzle the generator makes for it.
    const std::string seed0 = SudokuUtils::Pack(Puzzle(int32_t{0}).cellValues);
    EXPECT_EQ(Cli({"code", "decode"}, "0\n").out, seed0 + "\n");

    // Bad lines are reported with the reason, the others still converted.
    std::string mistyped = code;
    // The replacement differs from the character in place whichever one that is, so exactly one
    // character of the code is wrong.
    mistyped[5] = mistyped[5] == 'A' ? 'B' : 'A';
    // Four lines: a code with one wrong character, a grid that lost its first cell and has 80, the
    // good code, and an empty grid with many solutions. Just the third is converted, so the output
    // is a single puzzle.
    const CliRun mixed = Cli({"code", "decode"}, mistyped + "\n" + kPuzzle.substr(1) + "\n" + code + "\n" +
                                                      std::string(81, '.') + "\n");
    EXPECT_EQ(mixed.code, 1);
    EXPECT_EQ(mixed.out, kPuzzle + "\n");
    EXPECT_NE(mixed.err.find("error: line 1: Not a valid puzzle code: the check character"), std::string::npos)
        << mixed.err;
    EXPECT_NE(mixed.err.find("error: line 2: Wrong length: 80 cells"), std::string::npos) << mixed.err;
    EXPECT_NE(mixed.err.find("error: line 4: This puzzle has more than one solution"), std::string::npos)
        << mixed.err;

    EXPECT_EQ(Cli({"code"}, "").code, 2);
    EXPECT_EQ(Cli({"code", "both"}, "").code, 2);
    EXPECT_EQ(Cli({"code", "encode", "--x", "1"}, "").code, 2);
}

TEST(Cli, LinesLongerThanAPuzzleAreReportedNotCut) {
    const std::string puzzle = kPuzzle;
    // These give lines of 82, 101 and 128 characters. Each begins with a complete puzzle, so
    // cutting it at 81 would wrongly produce a solution.
    for (const size_t extra : {size_t{1}, size_t{20}, size_t{47}}) {
        SCOPED_TRACE(extra);
        const CliRun r = Cli({"solve"}, puzzle + std::string(extra, '1') + "\n" + puzzle + "  \n");
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("error: line 1: not a puzzle: " + std::to_string(81 + extra) + " characters"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("line 2"), std::string::npos) << "trailing blanks are allowed: " << r.err;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    }
}

// Every file of `folder` with its bytes.
std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    return files;
}

TEST(Cli, InspectNeverChangesTheFolderAndFailsOnAFileItCannotRead) {
    const auto dir = std::filesystem::temp_directory_path() / ("numerella-inspect-ro-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // A game killed after a save: its data still in the log beside the file.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Leaving the object undeleted matters: when the last connection closes, SQLite normally
        // moves the log into the database file and deletes it, and the case under test would be
        // gone.
        auto* store = new SqlitePreferenceStore(dir);  // never closed
        // The value holds an escape sequence that clears a terminal, and a line end. Inspect must
        // print both as visible \x codes.
        store->SetString("note", std::string("clear\x1b[2Jscreen\n"));
        store->SetInt("TableNum", 4);
        // _exit skips static destructors and exit handlers, so nothing tidies up on the way out.
        // The code tells the parent whether the data was written.
        _exit(store->Flush() ? 0 : 1);
    }
    int status = 0;
    // The child has to be gone before the snapshot is taken, or the folder could still change by
    // itself.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // The snapshot covers files beside the database too, so a log or index file that inspect
    // created or removed would be noticed.
    const auto before = FolderBytes(dir);
    const CliRun r = Cli({"inspect", "--data-dir", dir.string()}, "");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("  TableNum = 4\n"), std::string::npos) << "the log was not read: " << r.out;
    EXPECT_NE(r.out.find("  note = \"clear\\x1b[2Jscreen\\x0a\"\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << "a control character reached the terminal";
    EXPECT_TRUE(FolderBytes(dir) == before) << "inspect changed the folder";

    // Empty bytes mean that the loop builds a real SQLite database with a foreign table; otherwise
    // the bytes are written as the file.
    struct Damage {
        const char* name;
        std::string bytes;
    };
    const Damage damages[] = {
        {"NotADatabase", std::string(5000, 'x')},
        {"ForeignDatabase", {}},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const auto file = dir / SqlitePreferenceStore::FILE_NAME;
        if (d.bytes.empty()) {
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            sqlite3_exec(db, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('theirs')", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        } else {
            std::ofstream(file, std::ios::binary) << d.bytes;
        }
        const auto damagedBefore = FolderBytes(dir);
        const CliRun damaged = Cli({"inspect", "--data-dir", dir.string()}, "");
        EXPECT_NE(damaged.code, 0);
        EXPECT_NE(damaged.err.find("error: inspect: "), std::string::npos) << damaged.err;
        // A file that cannot be read must not look like a folder in which nothing was saved.
        EXPECT_EQ(damaged.out.find("(none stored)"), std::string::npos);
        EXPECT_TRUE(FolderBytes(dir) == damagedBefore) << "inspect changed the folder";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
