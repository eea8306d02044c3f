#pragma once

#include "engine/sudoku_utils.h"
#include "platform/random.h"

// Installs a seeded real generator as the engine's random source for the test's lifetime.
class SeededRandom {
public:
    SeededRandom() : previous(SudokuUtils::GetRandomSource()) { SudokuUtils::SetRandomSource(&rnd); }
    ~SeededRandom() { SudokuUtils::SetRandomSource(previous); }
    SeededRandom(const SeededRandom&) = delete;
    SeededRandom& operator=(const SeededRandom&) = delete;
    Random rnd;

private:
    RandomSource* previous;
};
