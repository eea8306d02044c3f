/*
 * Seed() and Range() both step the generator through Next(), so each call moves the shared
 * sequence on.
 */
#include "random.h"

namespace {
constexpr uint64_t MULTIPLIER = 6364136223846793005ULL;
constexpr uint64_t SEED_STREAM = 54;
}  // namespace

Random& Random::Instance() {
    static Random instance;
    return instance;
}

void Random::Seed(uint32_t seed) {
    current.state = 0;
    current.inc = (SEED_STREAM << 1u) | 1u;
    Next();
    current.state += seed;
    Next();
}

uint32_t Random::Next() {
    const uint64_t old = current.state;
    current.state = old * MULTIPLIER + current.inc;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined for 32 bits, into 0 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint32_t bound = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    // For bound 6 this is 4: dropping outputs 0 to 3 leaves a multiple of 6, so each remainder is
    // equally likely.
    const uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const uint32_t r = Next();
        if (r >= threshold)
            return static_cast<int>(static_cast<uint32_t>(min) + r % bound);
    }
}
