/*
 * Checks the 9-bit lookup tables by known entries and by peeling each value from 0 to 511 down to
 * zero, then checks the random bit choice against scripted draws, including how many draws it
 * makes.
 */
#include "engine/bit_utils.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace {

TEST(BitTables, KnownEntries) {
    EXPECT_EQ(BitUtils::numBits[0], 0);
    EXPECT_EQ(BitUtils::numBits[511], 9);
    EXPECT_EQ(BitUtils::numBits[0b101010101], 5);
    EXPECT_EQ(BitUtils::firstBitNum[0], -1);
    EXPECT_EQ(BitUtils::firstBitNum[1], 0);
    EXPECT_EQ(BitUtils::firstBitNum[256], 8);
    EXPECT_EQ(BitUtils::firstBitNum[0b000111000], 5);
    EXPECT_EQ(BitUtils::withoutFirst[0], 0);
    EXPECT_EQ(BitUtils::withoutFirst[257], 1);
    EXPECT_EQ(BitUtils::withoutFirst[511], 255);
}

TEST(BitTables, TakingASetApartFromTheTopVisitsEveryMember) {
    for (int v = 0; v < 512; ++v) {
        int rebuilt = 0, steps = 0;
        // For 5 the loop takes bit 2, then bit 0: rebuilt ends at 5 after two steps.
        for (int b = v; b != 0; b = BitUtils::withoutFirst[b], ++steps) {
            const int top = BitUtils::firstBitNum[b];
            // A fatal check, because shifting by -1 below would be undefined.
            ASSERT_GE(top, 0);
            EXPECT_EQ(b >> top, 1) << "highest bit of " << b;
            rebuilt |= 1 << top;
        }
        EXPECT_EQ(rebuilt, v);
        EXPECT_EQ(steps, BitUtils::numBits[v]);
    }
}

struct RandomBitCase {
    int bits;
    std::vector<int> script;
    int expected;
    size_t draws;
};

class RandomBitNum : public ::testing::TestWithParam<RandomBitCase> {};

TEST_P(RandomBitNum, PicksFromTheTopAndDrawsOnlyForTwoOrMore) {
    const auto& p = GetParam();
    // Must be alive during the call, which takes no generator argument but has its draws recorded
    // here.
    ScriptedRandom rnd(p.script);
    EXPECT_EQ(BitUtils::RandomBitNum(p.bits), p.expected);
    // Stops the test on a mismatch, so requests[0] is not read from an empty list.
    ASSERT_EQ(rnd.requests.size(), p.draws);
    if (p.draws) {
        EXPECT_EQ(rnd.requests[0], std::pair(0, BitUtils::numBits[p.bits] + 0));
    }
}

// For 511 the request is (0, 9), and draw 8 passes over bits 8 to 1, leaving bit 0.
INSTANTIATE_TEST_SUITE_P(Cases, RandomBitNum,
                         ::testing::Values(RandomBitCase{0, {}, -1, 0},          // empty set
                                           RandomBitCase{16, {}, 4, 0},          // one member
                                           RandomBitCase{3, {0}, 1, 1},          // draw 0: highest
                                           RandomBitCase{3, {1}, 0, 1},          // draw 1: lowest
                                           RandomBitCase{0b100100100, {1}, 5, 1},  // middle of three
                                           RandomBitCase{511, {8}, 0, 1}));

}  // namespace
