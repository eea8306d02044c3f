#include "engine/solver.h"
#include "engine/sudoku_utils.h"
#include "model/game_manager.h"
#include "model/pasted_puzzle.h"
#include "model/puzzle.h"
#include "model/puzzle_code.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

using P = PastedPuzzle::Problem;
using K = PastedPuzzle::Kind;

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Seed 0's givens (a Gentle puzzle with one solution).
const std::string kSeed0 =
    "4..512..9.816.452..92.7.61.92..4..51.159.874.84..2..63.38.5.29..643.917.1..267..8";

class PuzzleCodeTest : public ::testing::Test {
protected:
    void SetUp() override { ProcessState::ResetAll(); }
    void TearDown() override { ProcessState::ResetAll(); }
};

// Grids as players type them: any set of cells, any digits, clashes or not, from none to all.
std::vector<Grid> TypedGrids(int count) {
    Random random(20261225);
    std::vector<Grid> grids;
    for (int i = 0; i < count; ++i) {
        Grid g{};
        const int fill = i % 82;  // 0 ... 81 givens wanted, with repeats
        for (int c = 0; c < 81; ++c) g[c] = random.Range(0, 81) < fill ? random.Range(1, 10) : 0;
        grids.push_back(g);
    }
    return grids;
}

TEST_F(PuzzleCodeTest, RoundTripOfGeneratedAndTypedPuzzles) {
    std::vector<Grid> grids;
    for (int32_t seed = 0; seed < 5000; ++seed) grids.push_back(Puzzle(seed * 199999 % Puzzle::NUM_SEEDS).cellValues);
    for (const Grid& g : TypedGrids(5000)) grids.push_back(g);
    Grid full = Puzzle(int32_t{7}).solution;
    grids.push_back(full);
    grids.push_back(Grid{});

    std::set<std::string> codes;
    size_t longestGenerated = 0;
    for (size_t i = 0; i < grids.size(); ++i) {
        const std::string code = PuzzleCode::Encode(grids[i]);
        ASSERT_GE(code.size(), PuzzleCode::MIN_LENGTH);
        ASSERT_LE(code.size(), PuzzleCode::MAX_LENGTH);
        ASSERT_EQ(code[0], PuzzleCode::VERSION);
        for (char ch : code) ASSERT_TRUE(PuzzleCode::IsCodeChar(ch)) << code;
        const auto decoded = PuzzleCode::Decode(code);
        ASSERT_EQ(decoded.problem, PuzzleCode::Problem::None) << code << ": " << decoded.what;
        ASSERT_EQ(SudokuUtils::Pack(decoded.givens), SudokuUtils::Pack(grids[i])) << code;
        codes.insert(code);
        if (i < 5000) longestGenerated = std::max(longestGenerated, code.size());
    }
    // Distinct grids have distinct codes (a few typed grids repeat: the empty one).
    std::set<std::string> lines;
    for (const Grid& g : grids) lines.insert(SudokuUtils::Pack(g));
    EXPECT_EQ(codes.size(), lines.size());
    // The game's own puzzles take 27-37 characters from Medium up, Gentle ones (about 45
    // givens) up to 47; the ends are fixed.
    EXPECT_LE(longestGenerated, 48u);
    EXPECT_EQ(PuzzleCode::Encode(Grid{}).size(), PuzzleCode::MIN_LENGTH);
    EXPECT_EQ(PuzzleCode::Encode(full).size(), PuzzleCode::MAX_LENGTH);
}

// The form is stored and printed: it never changes for a version's codes.
TEST_F(PuzzleCodeTest, CodesArePinned) {
    EXPECT_EQ(PuzzleCode::Encode(Grid{}), "AAAAAAAAAAAAAAAA");
    EXPECT_EQ(PuzzleCode::Encode(SudokuUtils::Unpack(kSeed0)), PuzzleCode::Encode(Puzzle(int32_t{0}).cellValues));
    EXPECT_EQ(PuzzleCode::Encode(SudokuUtils::Unpack(kSeed0)), "AnLua2Td2TazunKLlAGCqkYJKLhZOEptTLlcHU87pAw");
}

// Every single changed character and every swap of neighbours is caught by the check; a
// dropped, doubled or inserted character is refused or reads as another grid, never as the
// same one, and that grid is checked like any other.
TEST_F(PuzzleCodeTest, EveryOneCharacterChangeIsRefusedOrNamesAnotherPuzzle) {
    std::vector<Grid> grids;
    for (int32_t seed = 0; seed < 60; ++seed) grids.push_back(Puzzle(seed * 7919).cellValues);
    for (const Grid& g : TypedGrids(40)) grids.push_back(g);

    long substitutions = 0, swaps = 0, others = 0, othersRead = 0;
    for (const Grid& g : grids) {
        const std::string code = PuzzleCode::Encode(g);
        const std::string line = SudokuUtils::Pack(g);
        for (size_t at = 0; at < code.size(); ++at) {
            for (char ch : ALPHABET) {
                if (ch == code[at]) continue;
                std::string changed = code;
                changed[at] = ch;
                const auto d = PuzzleCode::Decode(changed);
                ASSERT_NE(d.problem, PuzzleCode::Problem::None) << code << " -> " << changed;
                ++substitutions;
            }
            if (at + 1 < code.size() && code[at] != code[at + 1]) {
                std::string swapped = code;
                std::swap(swapped[at], swapped[at + 1]);
                ASSERT_NE(PuzzleCode::Decode(swapped).problem, PuzzleCode::Problem::None) << swapped;
                ++swaps;
            }
            std::vector<std::string> variants{code.substr(0, at) + code.substr(at + 1)};
            for (char ch : ALPHABET) variants.push_back(code.substr(0, at) + ch + code.substr(at));
            for (const std::string& v : variants) {
                ++others;
                const auto d = PuzzleCode::Decode(v);
                if (d.problem != PuzzleCode::Problem::None) continue;
                ++othersRead;
                ASSERT_NE(SudokuUtils::Pack(d.givens), line) << code << " -> " << v;
                // Pasted, it is checked and named as what it is.
                const auto pasted = PastedPuzzle::Read(v);
                ASSERT_EQ(pasted.kind, K::Code);
                if (!pasted.Ok()) {
                    ASSERT_FALSE(pasted.message.empty());
                }
            }
        }
    }
    EXPECT_GT(substitutions, 100000);
    EXPECT_GT(swaps, 2000);
    // A dropped or added character almost always changes the length the givens call for or
    // fails the check.
    EXPECT_LT(othersRead * 50, others) << othersRead << " of " << others;
    std::printf("%ld substitutions, %ld swaps refused; %ld of %ld drops and inserts read as other grids\n",
                substitutions, swaps, othersRead, others);
}

struct PasteCase {
    const char* name;
    std::string text;
    K kind;
    P problem;
    const char* messagePart;  // a part of the message; "" when accepted
};

std::string Lines9(const std::string& line, const char* sep) {
    std::string out;
    for (int r = 0; r < 9; ++r) out += line.substr(r * 9, 9) + sep;
    return out;
}

std::string WithZeros(std::string line) {
    for (char& ch : line)
        if (ch == '.') ch = '0';
    return line;
}

std::vector<PasteCase> PasteCases() {
    const std::string code = PuzzleCode::Encode(SudokuUtils::Unpack(kSeed0));
    std::string clashing = kSeed0;
    clashing[1] = '4';  // a second 4 in row 1
    std::string noSolution = kSeed0;
    noSolution[2] = '3';  // fits its row, column and box but leaves no solution
    std::string many = kSeed0;
    for (int cell : {0, 3, 4, 5, 8, 10, 11, 12, 14}) many[static_cast<size_t>(cell)] = '.';
    std::string badCheck = code;
    badCheck[10] = badCheck[10] == 'Q' ? 'R' : 'Q';
    std::string newer = code;
    newer[0] = 'B';
    return {
        {"reference number", "123456", K::Seed, P::None, ""},
        {"reference number with blanks", "  123 456 789 \n", K::Seed, P::None, ""},
        {"largest reference number", "999999999", K::Seed, P::None, ""},
        {"reference number too large", "1000000000", K::Seed, P::SeedTooLarge, "999999999"},
        {"code", code, K::Code, P::None, ""},
        {"code in its link", std::string(PuzzleCode::LINK_PREFIX) + code, K::Code, P::None, ""},
        {"code with blanks around", "\t" + code + "\r\n", K::Code, P::None, ""},
        {"code with a mistyped character", badCheck, K::Code, P::BadCheck, "check character"},
        {"code cut short", code.substr(0, 12), K::Code, P::WrongLength, "too short"},
        {"code of a newer kind", newer, K::Code, P::UnknownVersion, "newer"},
        {"line with dots", kSeed0, K::Line, P::None, ""},
        {"line with zeros", WithZeros(kSeed0), K::Line, P::None, ""},
        {"nine lines of nine", Lines9(kSeed0, "\n"), K::Line, P::None, ""},
        {"nine lines of nine, Windows ends", Lines9(WithZeros(kSeed0), "\r\n"), K::Line, P::None, ""},
        {"line with spaces between cells", Lines9(kSeed0, " "), K::Line, P::None, ""},
        {"line one cell short", kSeed0.substr(1), K::Line, P::WrongLength, "80 cells"},
        {"line one cell long", kSeed0 + ".", K::Line, P::WrongLength, "82 cells"},
        {"clashing givens", clashing, K::Line, P::Clash, "two 4s in row 1"},
        {"no solution", noSolution, K::Line, P::NoSolution, "no solution"},
        {"more than one solution", many, K::Line, P::ManySolutions, "editor"},
        {"empty grid", std::string(81, '.'), K::Line, P::ManySolutions, "more than one"},
        {"nothing", "", K::Nothing, P::Empty, "Nothing to read"},
        {"blanks only", " \n\t ", K::Nothing, P::Empty, "Nothing to read"},
        {"words", "hello, world", K::Nothing, P::NotAPuzzle, "','"},
        {"a grid with bars", "4..|512|..9", K::Nothing, P::NotAPuzzle, "'|'"},
        {"a control character", "12\x01" "34", K::Nothing, P::NotAPuzzle, "a character"},
        {"far too long", std::string(5000, '1'), K::Nothing, P::NotAPuzzle, "too long"},
    };
}

TEST_F(PuzzleCodeTest, PastedTextsAreReadOrRefusedWithTheReason) {
    for (const PasteCase& c : PasteCases()) {
        SCOPED_TRACE(c.name);
        const PastedPuzzle p = PastedPuzzle::Read(c.text);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.problem, c.problem) << p.message;
        if (c.problem == P::None) {
            EXPECT_TRUE(p.message.empty()) << p.message;
            if (c.kind == K::Line || c.kind == K::Code) {
                EXPECT_EQ(SudokuUtils::Pack(p.givens), kSeed0);
            }
        } else {
            EXPECT_NE(p.message.find(c.messagePart), std::string::npos) << p.message;
        }
        EXPECT_EQ(p.CanEdit(), c.problem == P::None || c.problem == P::ManySolutions);
    }
    EXPECT_EQ(PastedPuzzle::Read(" 123 456 789").seed, 123456789);
    EXPECT_EQ(PastedPuzzle::Read("0").seed, 0);
}

}  // namespace

namespace {

// A puzzle's givens are its clue cells, not the digits the player has put in; while it is typed
// in, every digit entered so far.
TEST_F(PuzzleCodeTest, GivensOfAPuzzleLeaveThePlayersDigitsOut) {
    Puzzle p(int32_t{0});
    const Grid clues = p.cellValues;
    int empty = 0;
    while (clues[static_cast<size_t>(empty)] != 0) ++empty;
    p.cellValues[static_cast<size_t>(empty)] = p.solution[static_cast<size_t>(empty)];
    EXPECT_EQ(PuzzleCode::GivensOf(p, false), clues);
    EXPECT_EQ(PuzzleCode::GivensOf(p, true), p.cellValues);
}

}  // namespace
