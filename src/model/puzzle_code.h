#pragma once

#include "engine/sudoku_utils.h"

class Puzzle;

#include <optional>
#include <string>
#include <string_view>

// A puzzle's code: its givens themselves in a short, URL-safe text that names the same puzzle
// whatever the generator does, with a check character so a mistyped code is refused rather
// than misread.
//
// Form: a version character, then the payload, then the check character, all from the
// URL-safe Base64 alphabet (A-Z a-z 0-9 - _). The payload is a bit string written 6 bits a
// character, high bit first: 81 bits saying which cells are givens (row-major, cell 0 first),
// then the givens' digits in cell order, 1-9 stored as 0-8, three at a time as one base-9
// number in 10 bits (a last pair in 7 bits, a last single in 4), then zero bits to the
// character's end. The number of givens fixes the length, so each puzzle has exactly one code.
// The check character makes the Damm check over GF(64) come out to zero: every single changed
// character and every swap of two neighbouring characters is caught.
class PuzzleCode {
public:
    // The version character of the codes written now.
    static constexpr char VERSION = 'A';
    // The shortest code (no givens) and the longest (all 81 cells given).
    static constexpr size_t MIN_LENGTH = 16;
    static constexpr size_t MAX_LENGTH = 61;
    // The link-shaped text a QR code carries: this prefix and the code.
    static constexpr std::string_view LINK_PREFIX = "https://numerella.app/p/";

    enum class Problem { None, Empty, BadCharacter, UnknownVersion, WrongLength, BadCheck, BadDigit };

    struct Decoded {
        Problem problem = Problem::None;
        Grid givens{};     // when problem is None
        std::string what;  // the problem in words, for the player
    };

    // The code of a grid's givens (values 1-9; anything else is an empty cell).
    static std::string Encode(const Grid& givens);
    static std::string Link(const Grid& givens) { return std::string(LINK_PREFIX) + Encode(givens); }
    // Reads a code (nothing around it). Every refusal says why.
    static Decoded Decode(std::string_view code);

    // The givens of a puzzle: its clue cells, or while it is typed in (`editing`) every digit
    // entered so far.
    static Grid GivensOf(const Puzzle& puzzle, bool editing);

    // True for the characters a code is made of.
    static bool IsCodeChar(char ch);
    // The check character that completes `text` (all code characters).
    static char CheckChar(std::string_view text);
};
