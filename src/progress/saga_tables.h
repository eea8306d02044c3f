#pragma once

#include "engine/sudoku_info.h"

#include <array>
#include <cstdint>

// The fixed tables behind the pyramid bricks: the difficulty of each floor per level, and the
// puzzle reference numbers of the level-1 bricks. The tower screen reads them from here.
class SagaTables {
public:
    static constexpr int NUM_TOWERS = 6;
    static constexpr int NUM_LEVELS = 5;
    static constexpr int NUM_BRICKS = 36;
    static constexpr int NUM_FLOORS = 8;

    // [level - 1][floor - 1]: the difficulty of a brick on that floor (floor 1 = bottom row).
    static const std::array<std::array<SudokuInfo::Level, NUM_FLOORS>, NUM_LEVELS> floorDifficulty;
    // [tower - 1][brick]: the seed of each brick of level 1; seed mod 5 + 1 is its floor's
    // difficulty in level 1.
    static const std::array<std::array<int32_t, NUM_BRICKS>, NUM_TOWERS> sagaSeeds;
};
