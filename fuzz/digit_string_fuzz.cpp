// Fuzzes the digit string reader: short texts are refused, longer ones read their first 81
// characters, and what was read writes back to the same digits.
#include "engine/sudoku_utils.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Grid grid{};
    try {
        grid = SudokuUtils::Unpack(text);
    } catch (const std::invalid_argument&) {
        FUZZ_CHECK(size < SudokuUtils::NUM_CELLS);
        return 0;
    }
    FUZZ_CHECK(size >= SudokuUtils::NUM_CELLS);

    const std::string packed = SudokuUtils::Pack(grid);
    FUZZ_CHECK(packed.size() == SudokuUtils::NUM_CELLS);
    for (int c = 0; c < SudokuUtils::NUM_CELLS; ++c) {
        const char ch = text[c];
        FUZZ_CHECK(packed[c] == (ch >= '1' && ch <= '9' ? ch : '.'));
    }
    FUZZ_CHECK(SudokuUtils::Unpack(packed) == grid);
    return 0;
}
