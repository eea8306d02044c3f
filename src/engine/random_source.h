#pragma once

// The engine's only door to randomness: an integer drawn uniformly from [min, max).
// The process-wide generator is installed by the program at start-up; tests install
// scripted sources to check exactly which draws the engine makes.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform integer in [min, max). A call with max <= min returns min and draws nothing.
    virtual int Range(int min, int max) = 0;
};
