#pragma once

#include <array>

// Fixed-capacity queue of pending placements: cell, candidate set to place, and a tag
// (0 for an elimination single or a given, the group for a hidden single, the number of
// candidates for a guess). Entries past the capacity are dropped silently.
class DigitQueue {
public:
    static constexpr int QUEUE_DEPTH = 120;

    std::array<int, QUEUE_DEPTH> cell{};
    std::array<int, QUEUE_DEPTH> mask{};
    std::array<int, QUEUE_DEPTH> hint{};
    int count = 0;

    void Add(int c, int m, int h) {
        if (count >= QUEUE_DEPTH) return;
        cell[count] = c;
        mask[count] = m;
        hint[count] = h;
        ++count;
    }
    void Clear() { count = 0; }
};
