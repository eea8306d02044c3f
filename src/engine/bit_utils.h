#pragma once

#include <array>
#include <cstdint>

// Lookup tables over 9-bit candidate sets (bit d-1 stands for digit d). "First" means the
// highest set bit: sets are taken apart from the top.
class BitUtils {
public:
    static constexpr int MAX_BITS = 9;
    static constexpr int MAX_VALS = 512;

    static const std::array<int8_t, MAX_VALS> numBits;
    // Index 0-8 of the highest set bit; -1 for the empty set.
    static const std::array<int8_t, MAX_VALS> firstBitNum;
    // The set without its highest bit; 0 for the empty set.
    static const std::array<int16_t, MAX_VALS> withoutFirst;

    // A random member's bit index: one draw for two or more members, none otherwise
    // (-1 for the empty set). Draw r clears the r highest members first.
    static int RandomBitNum(int bits);
};
