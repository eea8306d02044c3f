/*
 * Rebuilds puzzles from recorded seeds and days and compares them with the lines of
 * golden_puzzles.txt. Each line becomes a GoldenLine, whose kind decides which Puzzle constructor
 * runs. Givens and solution are then compared as packed strings, and a mismatch prints both grids
 * row by row.
 */
#include "engine/sudoku_utils.h"
#include "model/game_manager.h"
#include "model/puzzle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct GoldenLine {
    int lineNo;
    std::string kind;
    int32_t seedOrDay;
    std::string level, seed, givens, solution;
};

std::vector<GoldenLine> ReadGolden() {
    std::vector<GoldenLine> lines;
    std::ifstream in(NUMERELLA_TESTS_DATA_DIR "/golden_puzzles.txt");
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        // Skipped lines still count in n, so lineNo is the line's real place in the text file.
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        GoldenLine g{n, "", 0, "", "", "", ""};
        fields >> g.kind >> g.seedOrDay;
        // A seed line has no separate seed field, as seedOrDay is the seed; a daily line gives the
        // seed expected for its day.
        if (g.kind == "seed") fields >> g.level >> g.givens >> g.solution;
        else fields >> g.level >> g.seed >> g.givens >> g.solution;
        lines.push_back(g);
    }
    return lines;
}

// Nine rows of a grid side by side with another, for a readable mismatch.
std::string SideBySide(const std::string& expected, const std::string& actual) {
    std::string out = "expected    actual\n";
    for (int r = 0; r < 9; ++r)
        out += expected.substr(r * 9, 9) + "   " + actual.substr(r * 9, 9) +
               (expected.substr(r * 9, 9) == actual.substr(r * 9, 9) ? "\n" : "   <\n");
    return out;
}

// A change that breaks these lines changes every player's numbered and daily puzzles.
TEST(GoldenPuzzles, SeedsAndDaysMakeTheSamePuzzlesForever) {
    ProcessState::ResetAll();
    const auto golden = ReadGolden();
    // A file that cannot be opened gives an empty list, and without this minimum the loop would
    // pass without comparing anything.
    ASSERT_GE(golden.size(), 35u) << "golden_puzzles.txt not found or short";
    for (const GoldenLine& g : golden) {
        const bool daily = g.kind == "daily";
        SudokuInfo::Level level = SudokuInfo::Level::None;
        ASSERT_TRUE(SudokuInfo::ParseLevel(g.level.c_str(), level)) << "line " << g.lineNo;
        const Puzzle p = daily ? Puzzle(level, g.seedOrDay) : Puzzle(g.seedOrDay);
        const std::string givens = SudokuUtils::Pack(p.cellValues), solution = SudokuUtils::Pack(p.solution);
        SCOPED_TRACE("golden_puzzles.txt line " + std::to_string(g.lineNo));
        // For a daily puzzle the level goes in and the seed comes out; for a numbered one the
        // level is the result.
        if (daily) {
            EXPECT_EQ(std::to_string(p.seed), g.seed);
        } else {
            EXPECT_EQ(SudokuInfo::LevelEnumName(p.clueInfo.level), g.level);
        }
        EXPECT_EQ(givens, g.givens) << SideBySide(g.givens, givens);
        EXPECT_EQ(solution, g.solution) << SideBySide(g.solution, solution);
    }
}

}  // namespace
