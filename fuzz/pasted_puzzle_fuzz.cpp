// Fuzzes the reading of pasted puzzles: every text is read or refused with a reason, and what
// is read as givens writes to a code that reads back to the same givens.
#include "fuzz_check.h"
#include "model/pasted_puzzle.h"
#include "model/puzzle_code.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PastedPuzzle read = PastedPuzzle::Read(text);
    FUZZ_CHECK(read.Ok() == read.message.empty());
    if (read.Ok() && read.kind == PastedPuzzle::Kind::Seed) FUZZ_CHECK(read.seed >= 0 && read.seed < 1000000000);
    if (read.kind == PastedPuzzle::Kind::Code || read.kind == PastedPuzzle::Kind::Line) {
        if (read.CanEdit() || read.problem == PastedPuzzle::Problem::Clash ||
            read.problem == PastedPuzzle::Problem::NoSolution) {
            const auto again = PuzzleCode::Decode(PuzzleCode::Encode(read.givens));
            FUZZ_CHECK(again.problem == PuzzleCode::Problem::None);
            FUZZ_CHECK(again.givens == read.givens);
        }
    }
    return 0;
}
