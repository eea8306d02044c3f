#pragma once

#include "engine/random_source.h"

#include <cstdint>

// The process-wide seedable generator. Its algorithm and range mapping are fixed forever:
// every puzzle seed, daily puzzle and pyramid brick depends on them.
//
// Algorithm: PCG32 (O'Neill, "PCG: A Family of Simple Fast Space-Efficient Statistically Good
// Algorithms for Random Number Generation", pcg32_random_r of the reference C library):
//   old = state; state = old * 6364136223846793005 + inc;
//   xorshifted = uint32(((old >> 18) ^ old) >> 27); rot = old >> 59;
//   output = rotr32(xorshifted, rot).
// Seeding from a 32-bit integer s is the reference pcg32_srandom_r(s, 54): state = 0,
// inc = (54 << 1) | 1, one step, state += s, one step.
// Range mapping, [min, max): bound = max - min as an unsigned 32-bit value; outputs below
// (2^32 - bound) mod bound are rejected and drawn again; the result is min + output mod bound
// (the reference pcg32_boundedrand_r). A call with max <= min returns min and draws nothing.
class Random : public RandomSource {
public:
    struct State {
        uint64_t state = 0;
        uint64_t inc = 0;
        bool operator==(const State&) const = default;
    };

    explicit Random(uint32_t seed = 0) { Seed(seed); }

    // The generator the whole program shares.
    static Random& Instance();

    void Seed(uint32_t seed);
    uint32_t Next();
    int Range(int min, int max) override;

    State GetState() const { return current; }
    void SetState(const State& s) { current = s; }

private:
    State current;
};
