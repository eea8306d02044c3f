/*
 * Pins the exact output of Random, its Range mapping and its saved state, and checks that the
 * engine can draw from the shared instance. Range takes an inclusive lower and an exclusive upper
 * bound. Equal states mean equal future draws, so the tests compare states to count draws.
 */
#include "engine/sudoku_utils.h"
#include "platform/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include <vector>

using ::testing::ElementsAre;

namespace {

// Takes the generator by reference, so the draws advance the caller's state.
std::vector<int> Draws(Random& rnd, int min, int max, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(rnd.Range(min, max));
    return out;
}

// The reference PCG32 demo (seed 42, stream 54) prints these first six outputs.
TEST(Random, MatchesThePublishedPcg32Sequence) {
    Random rnd(42);
    std::vector<uint32_t> out;
    for (int i = 0; i < 6; ++i) out.push_back(rnd.Next());
    EXPECT_THAT(out, ElementsAre(0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu,
                                 0xcbed606eu));
}

// Every seed of the game depends on these draws: they must never change.
TEST(Random, GoldenDrawsAfterKnownSeeds) {
    Random rnd(0);
    EXPECT_THAT(Draws(rnd, 0, 81, 8), ElementsAre(53, 56, 53, 67, 28, 19, 41, 67));
    rnd.Seed(123456789);
    EXPECT_THAT(Draws(rnd, 1, 10, 8), ElementsAre(1, 8, 2, 7, 6, 8, 2, 8));
    rnd.Seed(4000000000u);
    EXPECT_THAT(Draws(rnd, -5, 5, 8), ElementsAre(-2, -5, 1, -2, -2, -1, -1, -4));
}

TEST(Random, RangeBoundsAndDrawCounts) {
    // Both start in the same state; b then serves to count the draws a has made.
    Random a(7), b(7);
    EXPECT_EQ(a.Range(3, 3), 3);   // empty range: no draw
    // Reversed bounds count as empty too and give the lower bound.
    EXPECT_EQ(a.Range(5, 2), 5);
    EXPECT_EQ(a.GetState(), b.GetState());
    EXPECT_EQ(a.Range(9, 10), 9);  // one value: still one draw
    EXPECT_NE(a.GetState(), b.GetState());
    // One Next brings b level with a, so Range(9, 10) used exactly one draw.
    b.Next();
    EXPECT_EQ(a.GetState(), b.GetState());
    for (int i = 0; i < 2000; ++i) {
        const int v = a.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
    }
    // The width here is 2^32 - 1, which does not fit in a signed 32-bit int.
    const int wide = a.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, SavedStateReplaysTheSameDraws) {
    Random rnd(99);
    // Moves off the freshly seeded state, so the saved state is one from the middle of a sequence.
    rnd.Range(0, 100);
    const Random::State saved = rnd.GetState();
    const auto first = Draws(rnd, 0, 1000, 20);
    rnd.Seed(5);
    rnd.SetState(saved);
    EXPECT_EQ(Draws(rnd, 0, 1000, 20), first);
}

TEST(Random, IsTheEngineSourceOnceInstalled) {
    Random& shared = Random::Instance();
    EXPECT_EQ(&shared, &Random::Instance());
    SudokuUtils::SetRandomSource(&shared);
    shared.Seed(11);
    const int viaEngine = SudokuUtils::Random(0, 1000);
    shared.Seed(11);
    // The same seed gives the same value by both routes, so the engine draws from this object and
    // maps the range the same way.
    EXPECT_EQ(shared.Range(0, 1000), viaEngine);
    // Also keeps the shared generator from staying installed for later tests.
    SudokuUtils::SetRandomSource(nullptr);
    EXPECT_THROW(SudokuUtils::Random(0, 1000), std::logic_error) << "a draw with no source is a fault, not a constant";
}

}  // namespace
