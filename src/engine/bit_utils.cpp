/*
 * Fills the lookup tables by looping over the nine bits of every value, then uses them to pick a
 * random member of a set.
 */
#include "bit_utils.h"

#include "sudoku_utils.h"

namespace {

constexpr std::array<int8_t, 512> MakeNumBits() {
    std::array<int8_t, 512> t{};
    for (int v = 0; v < 512; ++v) {
        int n = 0;
        for (int b = 0; b < 9; ++b) n += (v >> b) & 1;
        t[v] = static_cast<int8_t>(n);
    }
    return t;
}

constexpr std::array<int8_t, 512> MakeFirstBitNum() {
    std::array<int8_t, 512> t{};
    for (int v = 0; v < 512; ++v) {
        int top = -1;
        for (int b = 0; b < 9; ++b)
            if (v & (1 << b)) top = b;
        t[v] = static_cast<int8_t>(top);
    }
    return t;
}

constexpr std::array<int16_t, 512> MakeWithoutFirst() {
    std::array<int16_t, 512> t{};
    const auto first = MakeFirstBitNum();
    // The empty set is handled apart because its first bit is -1, and a shift by -1 is undefined.
    for (int v = 0; v < 512; ++v) t[v] = static_cast<int16_t>(v == 0 ? 0 : v & ~(1 << first[v]));
    return t;
}

}  // namespace

const std::array<int8_t, 512> BitUtils::numBits = MakeNumBits();
const std::array<int8_t, 512> BitUtils::firstBitNum = MakeFirstBitNum();
const std::array<int16_t, 512> BitUtils::withoutFirst = MakeWithoutFirst();

int BitUtils::RandomBitNum(int bits) {
    // Drops higher bits, keeping the table index within 0 to 511.
    bits &= MAX_VALS - 1;
    const int n = numBits[bits];
    if (n > 1) {
        // For bits 82 (digits 2, 5, 7) a draw of 1 removes the 7, and the result is index 4, digit
        // 5.
        for (int r = SudokuUtils::Random(0, n); r > 0; --r) bits = withoutFirst[bits];
    }
    return firstBitNum[bits];
}
