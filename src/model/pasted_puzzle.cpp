/*
 * Sorts a pasted text into one of three forms and reports either the puzzle read or the first
 * reason to refuse it. Read drops the blanks, cuts a link down to its last part and then tries the
 * forms in turn: up to ten digits are a seed, digits and dots are cells, code characters are a
 * code. The order matters, because the test for cells also accepts what the test for seeds claims.
 * Cells and decoded codes both end in CheckGrid, which looks for clashes before it asks the
 * solver; a seed is only checked for range.
 */
#include "pasted_puzzle.h"

#include "engine/solver.h"
#include "model/puzzle.h"
#include "model/puzzle_code.h"

#include <algorithm>

namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsCellChar(char ch) { return IsDigit(ch) || ch == '.'; }

// Takes the result as filled so far, so the kind and givens already read survive a refusal.
PastedPuzzle Refuse(PastedPuzzle result, PastedPuzzle::Problem problem, std::string message) {
    result.problem = problem;
    result.message = std::move(message);
    return result;
}

// The first clash among the givens, as "two 5s in row 3", or empty when there is none.
std::string FirstClash(const Grid& givens) {
    // Groups are numbered in three runs of nine, so g = 11 gives 11 / 9 = 1, "column", and 11 % 9
    // + 1 = 3.
    static constexpr const char* GROUP_KINDS[3] = {"row", "column", "box"};
    for (int g = 0; g < SudokuUtils::NUM_GRPS; ++g) {
        // Bit v of seen is set once digit v has turned up in this group: after a 5, seen holds 1
        // << 5 = 32, and a second 5 finds that bit.
        int seen = 0;
        for (uint8_t cell : SudokuUtils::grpCells[static_cast<size_t>(g)]) {
            const int v = givens[cell];
            if (v < 1 || v > 9) continue;
            if (seen & (1 << v))
                return "two " + std::to_string(v) + "s in " + GROUP_KINDS[g / 9] + " " + std::to_string(g % 9 + 1);
            seen |= 1 << v;
        }
    }
    return {};
}

PastedPuzzle CheckGrid(PastedPuzzle result) {
    // Clashing givens have no solution either, so this test comes first to name the exact clash.
    if (const std::string clash = FirstClash(result.givens); !clash.empty())
        return Refuse(result, PastedPuzzle::Problem::Clash, "The givens clash: " + clash + ".");
    // The solver gets a copy, so the givens stay as they were read.
    Grid grid = result.givens;
    SudokuInfo info;
    Solver().Solve(grid, 2, info);
    if (info.numSolutions == 0)
        return Refuse(result, PastedPuzzle::Problem::NoSolution, "This puzzle has no solution.");
    if (info.numSolutions > 1)
        return Refuse(result, PastedPuzzle::Problem::ManySolutions,
                      "This puzzle has more than one solution. It can still be opened in the editor.");
    result.problem = PastedPuzzle::Problem::None;
    return result;
}

PastedPuzzle::Problem CodeProblem(PuzzleCode::Problem problem) {
    switch (problem) {
        case PuzzleCode::Problem::None: return PastedPuzzle::Problem::None;
        case PuzzleCode::Problem::Empty: return PastedPuzzle::Problem::Empty;
        case PuzzleCode::Problem::BadCharacter: return PastedPuzzle::Problem::NotAPuzzle;
        case PuzzleCode::Problem::UnknownVersion: return PastedPuzzle::Problem::UnknownVersion;
        case PuzzleCode::Problem::WrongLength: return PastedPuzzle::Problem::WrongLength;
        case PuzzleCode::Problem::BadCheck: return PastedPuzzle::Problem::BadCheck;
        case PuzzleCode::Problem::BadDigit: return PastedPuzzle::Problem::BadCode;
    }
    // Reached only by a value outside the cases above; without a default label the compiler can
    // warn when a new enumerator is left out.
    return PastedPuzzle::Problem::BadCode;
}

}  // namespace

PastedPuzzle PastedPuzzle::Read(std::string_view text) {
    PastedPuzzle result;
    if (text.size() > MAX_TEXT_LENGTH)
        return Refuse(result, Problem::NotAPuzzle,
                      "This text is far too long to be a puzzle (" + std::to_string(text.size()) + " characters).");
    std::string compact;
    for (char ch : text)
        if (!IsBlank(ch)) compact.push_back(ch);
    // A link: the code is its last part.
    if (const size_t scheme = compact.find("://"); scheme != std::string::npos) {
        // A text ending in "/ABC?x=1" becomes "ABC".
        compact.erase(0, compact.rfind('/') + 1);
        if (const size_t query = compact.find_first_of("?#"); query != std::string::npos) compact.erase(query);
    }
    if (compact.empty())
        return Refuse(result, Problem::Empty,
                      "Nothing to read: paste a reference number, a puzzle code or the 81 cells of a puzzle.");

    // Ten digits always fit a 64-bit integer, so stoll cannot overflow. A ten-digit number past
    // the range gets the range message, while eleven digits fall through and are refused as a
    // wrong count of cells.
    if (compact.size() <= 10 && std::all_of(compact.begin(), compact.end(), IsDigit)) {
        result.kind = Kind::Seed;
        const int64_t seed = std::stoll(compact);
        if (seed >= Puzzle::NUM_SEEDS)
            return Refuse(result, Problem::SeedTooLarge, "Reference numbers go up to 999999999.");
        result.seed = static_cast<int32_t>(seed);
        result.problem = Problem::None;
        return result;
    }

    if (std::all_of(compact.begin(), compact.end(), IsCellChar)) {
        result.kind = Kind::Line;
        if (compact.size() != static_cast<size_t>(SudokuUtils::NUM_CELLS))
            return Refuse(result, Problem::WrongLength,
                          "Wrong length: " + std::to_string(compact.size()) +
                              " cells, a puzzle has 81 (digits, with '.' or '0' for a blank).");
        result.givens = SudokuUtils::Unpack(compact);
        return CheckGrid(result);
    }

    if (std::all_of(compact.begin(), compact.end(), PuzzleCode::IsCodeChar)) {
        result.kind = Kind::Code;
        PuzzleCode::Decoded decoded = PuzzleCode::Decode(compact);
        if (decoded.problem != PuzzleCode::Problem::None) {
            return Refuse(result, CodeProblem(decoded.problem), "Not a valid puzzle code: " + decoded.what + ".");
        }
        result.givens = decoded.givens;
        return CheckGrid(result);
    }

    const auto bad = std::find_if(compact.begin(), compact.end(),
                                  [](char ch) { return !IsCellChar(ch) && !PuzzleCode::IsCodeChar(ch); });
    std::string shown = (static_cast<unsigned char>(*bad) >= 0x20 && static_cast<unsigned char>(*bad) < 0x7f)
                            ? "'" + std::string(1, *bad) + "'"
                            : "a character";
    return Refuse(result, Problem::NotAPuzzle,
                  "Not a puzzle: " + shown +
                      " is neither a digit, '.' nor part of a puzzle code. Paste a reference number, a puzzle "
                      "code or the 81 cells of a puzzle.");
}
