#pragma once

#include "engine/random_source.h"

#include <array>
#include <string>

// The daily reward wheel's rules: the prizes of a level and where they land on the slices, the
// draws and easing of one spin, and what a won prize gives and says.
class RewardWheel {
public:
    static constexpr int MAX_SPINS = 2;
    static constexpr int NUM_SLICES = 8;
    static constexpr double SLICE_ANGLE = 45.0;
    static constexpr double ACCEL_TIME = 0.2;
    static constexpr double FRICTION = 5.0;
    // The prize of a ticket slice; every other slice holds that many hint points.
    static constexpr int TICKET = 0;

    using Prizes = std::array<int, NUM_SLICES>;

    // One spin: whole slices to travel, that as degrees, the starting angle, and its duration.
    struct Spin {
        int slices = 0;
        double total = 0.0;
        double start = 0.0;
        double duration = 0.0;
    };

    // Level 1-5 of the daily puzzle in `puzzleSlot` (slots 6-10 hold the odd days' puzzles).
    static int LevelOfSlot(int puzzleSlot);
    // The prizes of `level` before shuffling, smallest first.
    static Prizes BasePrizes(int level);
    // The prizes of a new wheel: the level's prizes shuffled, then one to three ticket slices.
    // Draws, in this order: 8 slices for the shuffle, the ticket count, the first ticket slice.
    static Prizes DrawPrizes(int level, RandomSource& random);
    // A number drawn uniformly from [min, max], both ends included, with one integer draw.
    static double DrawUniform(RandomSource& random, double min, double max);
    // Draws the next spin from `baseSlice`: the extra slices, then the duration.
    static Spin DrawSpin(int baseSlice, RandomSource& random);
    // Time travelled along the easing curve after `t` seconds of a spin of `duration`: a fast
    // start over ACCEL_TIME, then a long slowing down; it reaches `duration` at the end.
    static double Travelled(double t, double duration);
    // The wheel's angle in [0, 360) `t` seconds into `spin`; exactly the end angle from its end on.
    static double AngleAt(const Spin& spin, double t);
    // The angle at which `spin` ends, on a slice.
    static double EndAngle(const Spin& spin);
    // Whether `spin` is over `t` seconds in: its time is up or less than 0.1 degrees remain.
    static bool Finished(const Spin& spin, double t);

    // Adds `prize` to the player's counters and saves the game state.
    static void Grant(int prize);
    // The message after winning `prize`, with the offer of a second spin when `offerAdvert`.
    static std::string ResultText(int prize, bool offerAdvert);
};
