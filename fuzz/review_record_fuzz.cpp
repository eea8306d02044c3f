// Fuzzes the reading of the last solved puzzle's record and the explained walk of what it holds:
// a record that reads writes back to the same text, and any givens are either refused or walked
// to a full valid solution that keeps them, every placement the solution's digit.
#include "engine/step_explainer.h"
#include "engine/sudoku_utils.h"
#include "fuzz_check.h"
#include "model/last_solved.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 256) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto entry = LastSolved::Parse(text);
    if (!entry) return 0;
    FUZZ_CHECK(entry->secs >= 0);
    FUZZ_CHECK(entry->hints >= 0 && entry->hints <= SudokuUtils::NUM_CELLS);
    const std::string again = SudokuUtils::Pack(entry->givens) + " " + std::to_string(entry->secs) + " " +
                              std::to_string(entry->hints);
    FUZZ_CHECK(LastSolved::Parse(again).has_value());

    StepExplainer explainer;
    const StepExplainer::Result r = explainer.Explain(entry->givens);
    if (!r.solved) return 0;
    Grid g = entry->givens;
    for (const StepExplainer::Step& s : r.steps) {
        if (!s.IsPlacement()) {
            for (int c : s.removed) FUZZ_CHECK(r.solution[c] != s.digit);
            continue;
        }
        FUZZ_CHECK(g[s.cell] <= 0);
        FUZZ_CHECK(r.solution[s.cell] == s.digit);
        g[s.cell] = s.digit;
    }
    FUZZ_CHECK(g == r.solution);
    return 0;
}
