#pragma once

#include "engine/sudoku_info.h"
#include "progress/saga_state.h"

#include <array>
#include <cstdint>

// The fixed tables behind the pyramid bricks: the difficulty of each floor per level, and the
// puzzle reference numbers of the level-1 bricks. The tower screen reads them from here.
class SagaTables {
public:
    // [level - 1][floor - 1]: the difficulty of a brick on that floor (floor 1 = bottom row).
    static const std::array<std::array<SudokuInfo::Level, SagaState::NUM_FLOORS>, SagaState::NUM_LEVELS>
        floorDifficulty;
    // [tower - 1][brick]: the seed of each brick of level 1. Seed mod 5 + 1 is the seed's
    // target level, which is the difficulty of the brick's floor in level 1.
    static const std::array<std::array<int32_t, SagaState::NUM_BRICKS>, SagaState::NUM_TOWERS> sagaSeeds;
};
