#pragma once

#include "engine/random_source.h"
#include "engine/sudoku_utils.h"

#include <deque>
#include <utility>
#include <vector>

// A random source that answers with a script of values and records every request, so tests
// can state exactly which draws the engine makes. Installs itself for its lifetime.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> script = {}) : values(script.begin(), script.end()) {
        previous = SudokuUtils::GetRandomSource();
        SudokuUtils::SetRandomSource(this);
    }
    ~ScriptedRandom() override { SudokuUtils::SetRandomSource(previous); }

    int Range(int min, int max) override {
        requests.emplace_back(min, max);
        if (values.empty()) return min;
        const int v = values.front();
        values.pop_front();
        return v;
    }

    std::vector<std::pair<int, int>> requests;

private:
    std::deque<int> values;
    RandomSource* previous = nullptr;
};
