/*
 * Turns a grid's givens into a short text and back. Encoding gathers one bit per cell and then the
 * packed digits in a bit list, cuts the list into six-bit characters and closes with a check
 * character computed over everything before it. Decoding first tests the characters, version,
 * length bounds and check, in that order, and returns at the first failure with a problem and its
 * wording. The bit widths appear in the writer, the reader and the length calculation, so a change
 * to one needs the same change in the others.
 */
#include "puzzle_code.h"

#include "model/puzzle.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int NUM_CELLS = SudokuUtils::NUM_CELLS;
constexpr int MASK_BITS = NUM_CELLS;

// The character's value 0-63, or -1 when it is not a code character.
int ValueOf(char ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A';
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9') return ch - '0' + 52;
    if (ch == '-') return 62;
    if (ch == '_') return 63;
    return -1;
}

// Multiplication by x in GF(64) = GF(2)[x] / (x^6 + x + 1).
int Times2(int v) {
    // A set bit 6 after the shift is an x^6 term, which the polynomial replaces by x + 1: 32
    // shifts to 64, and 64 ^ 0x43 gives 3.
    v <<= 1;
    return (v & 64) ? (v ^ 0x43) : v;
}

// The Damm check's running value after `text`: each step is the quasigroup x * y = 2x + y of
// GF(64), which is totally anti-symmetric because 2 != 1.
int Interim(std::string_view text) {
    int interim = 0;
    for (char ch : text) interim = Times2(interim) ^ ValueOf(ch);
    return interim;
}

int PayloadBits(int numGivens) {
    // Bits for the zero, one or two digits left over after the groups of three: 9 values fit in 4
    // bits, 81 pairs in 7.
    static constexpr std::array<int, 3> TAIL_BITS{0, 4, 7};
    return MASK_BITS + 10 * (numGivens / 3) + TAIL_BITS[numGivens % 3];
}

// Rounds the payload up to whole characters and adds the version and check characters. No givens:
// 81 bits, 14 characters, 16 in all; 81 givens: 351 bits, 59 characters, 61 in all.
size_t CodeLength(int numGivens) { return 2 + static_cast<size_t>((PayloadBits(numGivens) + 5) / 6); }

class BitWriter {
public:
    void Put(uint32_t value, int width) {
        for (int b = width - 1; b >= 0; --b) bits.push_back(((value >> b) & 1) != 0);
    }
    void AppendTo(std::string& out) const {
        for (size_t at = 0; at < bits.size(); at += 6) {
            int v = 0;
            // Positions past the last bit count as zero, which fills up the final character.
            for (size_t b = at; b < at + 6; ++b) v = (v << 1) | (b < bits.size() && bits[b] ? 1 : 0);
            out.push_back(ALPHABET[static_cast<size_t>(v)]);
        }
    }

private:
    std::vector<bool> bits;
};

class BitReader {
public:
    explicit BitReader(std::string_view chars) {
        for (char ch : chars) {
            const int v = ValueOf(ch);
            for (int b = 5; b >= 0; --b) bits.push_back(((v >> b) & 1) != 0);
        }
    }
    uint32_t Get(int count) {
        uint32_t value = 0;
        // Past the end this yields zeros and leaves the position alone, so a short input must be
        // caught by its length.
        for (int i = 0; i < count; ++i) value = (value << 1) | (at < bits.size() && bits[at++] ? 1u : 0u);
        return value;
    }
    bool RestIsZero() const {
        for (size_t b = at; b < bits.size(); ++b)
            if (bits[b]) return false;
        return true;
    }

private:
    std::vector<bool> bits;
    size_t at = 0;
};

PuzzleCode::Decoded Refuse(PuzzleCode::Problem problem, std::string what) {
    PuzzleCode::Decoded d;
    d.problem = problem;
    d.what = std::move(what);
    return d;
}

}  // namespace

bool PuzzleCode::IsCodeChar(char ch) { return ValueOf(ch) >= 0; }

char PuzzleCode::CheckChar(std::string_view text) {
    return ALPHABET[static_cast<size_t>(Times2(Interim(text)))];
}

std::string PuzzleCode::Encode(const Grid& givens) {
    BitWriter writer;
    std::vector<uint32_t> digits;
    for (int c = 0; c < NUM_CELLS; ++c) {
        const bool given = givens[c] >= 1 && givens[c] <= 9;
        writer.Put(given ? 1 : 0, 1);
        if (given) digits.push_back(static_cast<uint32_t>(givens[c] - 1));
    }
    size_t i = 0;
    // Digits 5, 3, 7 are held as 4, 2, 6 and become 4 * 81 + 2 * 9 + 6 = 348.
    for (; i + 3 <= digits.size(); i += 3) writer.Put(digits[i] * 81 + digits[i + 1] * 9 + digits[i + 2], 10);
    if (digits.size() - i == 2) writer.Put(digits[i] * 9 + digits[i + 1], 7);
    else if (digits.size() - i == 1) writer.Put(digits[i], 4);

    std::string code(1, VERSION);
    writer.AppendTo(code);
    code.push_back(CheckChar(code));
    return code;
}

PuzzleCode::Decoded PuzzleCode::Decode(std::string_view code) {
    if (code.empty()) return Refuse(Problem::Empty, "the code is empty");
    // Must come first: the later steps use ValueOf without testing for its -1.
    for (size_t i = 0; i < code.size(); ++i)
        if (!IsCodeChar(code[i]))
            return Refuse(Problem::BadCharacter, "character " + std::to_string(i + 1) +
                                                     " is not one a puzzle code is made of");
    if (code[0] != VERSION)
        return Refuse(Problem::UnknownVersion,
                      "the code is of a kind this version of the game does not read (it may come from a newer one)");
    if (code.size() < MIN_LENGTH)
        return Refuse(Problem::WrongLength, "the code is too short: " + std::to_string(code.size()) +
                                                " characters, a puzzle code has at least " +
                                                std::to_string(MIN_LENGTH));
    if (code.size() > MAX_LENGTH)
        return Refuse(Problem::WrongLength, "the code is too long: " + std::to_string(code.size()) +
                                                " characters, a puzzle code has at most " +
                                                std::to_string(MAX_LENGTH));
    // The check comes before the length the givens call for: a mistyped character in the
    // cell map would otherwise show as a wrong length.
    if (Interim(code) != 0) return Refuse(Problem::BadCheck, "the check character does not match: the code is mistyped");

    // Leaves out the version and check characters. The minimum length guarantees 14 characters
    // here, 84 bits, so the 81-bit cell map is complete.
    BitReader reader(code.substr(1, code.size() - 2));
    std::array<bool, NUM_CELLS> given{};
    int numGivens = 0;
    for (int c = 0; c < NUM_CELLS; ++c) numGivens += (given[c] = reader.Get(1) != 0) ? 1 : 0;
    // Once this holds, the digit reads below cannot run past the end.
    if (code.size() != CodeLength(numGivens))
        return Refuse(Problem::WrongLength, "the code has " + std::to_string(code.size()) + " characters, its " +
                                                std::to_string(numGivens) + " givens call for " +
                                                std::to_string(CodeLength(numGivens)));
    std::vector<int> digits;
    for (int left = numGivens; left > 0;) {
        const int take = left >= 3 ? 3 : left;
        const uint32_t value = reader.Get(take == 3 ? 10 : take == 2 ? 7 : 4);
        const uint32_t limit = take == 3 ? 729 : take == 2 ? 81 : 9;
        // The bit fields can hold more than the digits need: 10 bits reach 1023, but three digits
        // stop at 728.
        if (value >= limit) return Refuse(Problem::BadDigit, "the code holds a digit out of range");
        const uint32_t scale[3] = {81, 9, 1};
        // Starts at the scale of the first digit present, so a pair uses 9 and 1. For 348 the
        // quotients modulo 9 are 4, 2 and 6, giving 5, 3 and 7.
        for (int k = 3 - take; k < 3; ++k) digits.push_back(static_cast<int>(value / scale[k] % 9) + 1);
        left -= take;
    }
    // Nonzero filler would let several codes name the same puzzle.
    if (!reader.RestIsZero()) return Refuse(Problem::BadDigit, "the code ends with stray bits");

    Decoded d;
    size_t next = 0;
    for (int c = 0; c < NUM_CELLS; ++c) d.givens[c] = given[c] ? digits[next++] : 0;
    return d;
}

Grid PuzzleCode::GivensOf(const Puzzle& puzzle, bool editing) {
    Grid givens{};
    for (int c = 0; c < NUM_CELLS; ++c) {
        const int value = puzzle.cellValues[static_cast<size_t>(c)];
        // Outside editing, digits in cells that are not clues are left out, so progress in play
        // does not alter the code.
        if (editing || puzzle.cellStates[static_cast<size_t>(c)] == Puzzle::CellState::Clue)
            givens[static_cast<size_t>(c)] = value >= 1 && value <= 9 ? value : 0;
    }
    return givens;
}
