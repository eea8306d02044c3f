#pragma once

#include "engine/sudoku_utils.h"

#include <cstdint>
#include <string>
#include <string_view>

// A puzzle read from text the player pasted or typed: a reference number, a puzzle code (alone
// or in its link), or the 81 cells as digits with '.' or '0' for blanks (spaces and line breaks
// ignored, so 9 lines of 9 read too). Anything else is refused with the reason in words.
class PastedPuzzle {
public:
    enum class Kind { Nothing, Seed, Code, Line };
    enum class Problem {
        None,
        Empty,           // nothing but blanks
        NotAPuzzle,      // characters no form uses
        SeedTooLarge,
        WrongLength,     // cells, or a code's characters
        BadCheck,        // a code's check character does not match
        UnknownVersion,  // a code of a kind this game does not read
        BadCode,         // a code that passes its check but holds no grid
        Clash,           // two equal givens in a row, column or box
        NoSolution,
        ManySolutions,   // can still be opened in the editor
    };

    // The longest text read; longer ones are refused without being scanned.
    static constexpr size_t MAX_TEXT_LENGTH = 4096;

    Kind kind = Kind::Nothing;
    Problem problem = Problem::Empty;
    int32_t seed = -1;  // Kind::Seed: the reference number
    Grid givens{};      // Kind::Code and Kind::Line: the givens read (also when they clash or fail)
    std::string message;  // the problem for the player; empty when there is none

    static PastedPuzzle Read(std::string_view text);

    bool Ok() const { return problem == Problem::None; }
    // True when the givens can be opened in the editor to be fixed or finished.
    bool CanEdit() const { return problem == Problem::None || problem == Problem::ManySolutions; }
};
