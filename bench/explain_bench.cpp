// Explaining a Master puzzle step by step beside the grading solve of the same puzzle: one
// puzzle per repetition, so the median and 95th percentile are those of single calls.
#include "engine/solver.h"
#include "engine/step_explainer.h"
#include "engine/sudoku_utils.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Master puzzles of the golden list: a numbered one and three dailies.
const char* const MASTER[] = {
    "8.......7..3.7.8...7....15....648....8.15.64....7.3....98.2..3...1.3.5..6.......4",
    "9..4....1.......8...4.5.6.....5.2....6519.43....8....9..6.2.1...1.....6......8..2",
    "3.......9..9...31..54...26....4.9....7536........87....68.4.93..47.9.5..9.......6",
    ".9.8.7.1.7.......2..8...9..3..7.8..6..4.9....2....5..9..2.6.1..9.......8.1.9.4.6.",
};

void Grade(benchmark::State& st, int which) {
    const Grid givens = SudokuUtils::Unpack(MASTER[which]);
    Solver solver;
    SudokuInfo info;
    for (auto _ : st) {
        Grid work = givens;
        benchmark::DoNotOptimize(solver.Solve(work, 2, info));
        benchmark::DoNotOptimize(work);
    }
    if (info.level != SudokuInfo::Level::Master) st.SkipWithError("not a Master puzzle");
}

// The whole work of a review: the grading solve, then the walk with its texts.
void Explain(benchmark::State& st, int which) {
    const Grid givens = SudokuUtils::Unpack(MASTER[which]);
    StepExplainer explainer;
    size_t steps = 0;
    for (auto _ : st) {
        const StepExplainer::Result r = explainer.Explain(givens);
        steps = r.steps.size();
        benchmark::DoNotOptimize(r.steps.data());
        if (!r.solved) st.SkipWithError("not explained");
    }
    st.counters["steps"] = static_cast<double>(steps);
}

double Percentile95(const std::vector<double>& v) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s.empty() ? 0.0 : s[std::min(s.size() - 1, static_cast<size_t>(0.95 * static_cast<double>(s.size())))];
}

void Singles(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Repetitions(400)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    b->ComputeStatistics("p95", Percentile95);
}

}  // namespace

BENCHMARK_CAPTURE(Grade, master_seed999999999, 0)->Apply(Singles);
BENCHMARK_CAPTURE(Explain, master_seed999999999, 0)->Apply(Singles);
BENCHMARK_CAPTURE(Grade, master_daily0, 1)->Apply(Singles);
BENCHMARK_CAPTURE(Explain, master_daily0, 1)->Apply(Singles);
BENCHMARK_CAPTURE(Grade, master_daily20444, 2)->Apply(Singles);
BENCHMARK_CAPTURE(Explain, master_daily20444, 2)->Apply(Singles);
BENCHMARK_CAPTURE(Grade, master_daily21900, 3)->Apply(Singles);
BENCHMARK_CAPTURE(Explain, master_daily21900, 3)->Apply(Singles);

BENCHMARK_MAIN();
