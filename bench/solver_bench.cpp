// Solver throughput over the shared puzzle sets, in puzzles per second.
#include "engine/solver.h"
#include "engine/sudoku_utils.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Lines under 81 characters are skipped, and a file that can't be opened gives an empty vector,
// which SolveSet reports as an error.
std::vector<Grid> LoadSet(const std::string& file) {
    std::vector<Grid> grids;
    std::ifstream in(std::filesystem::path(NUMERELLA_DATA_DIR) / file);
    std::string line;
    while (std::getline(in, line))
        if (line.size() >= 81) grids.push_back(SudokuUtils::Unpack(line));
    return grids;
}

void SolveSet(benchmark::State& st, const std::string& file, int maxSolutions) {
    const std::vector<Grid> set = LoadSet(file);
    if (set.empty()) {
        st.SkipWithError(("cannot read " + file).c_str());
        return;
    }
    Solver solver;
    SudokuInfo info;
    Grid work{};
    size_t i = 0;
    for (auto _ : st) {
        // Solve gets a fresh copy, so the loaded set stays unchanged from pass to pass; the
        // copying is timed too.
        work = set[i];
        benchmark::DoNotOptimize(solver.Solve(work, maxSolutions, info));
        benchmark::DoNotOptimize(work);
        // The library picks the iteration count, so a run may end mid-set: 7 iterations over 3
        // puzzles solve the first three times, the others twice.
        if (++i == set.size()) i = 0;
    }
    // One iteration solves one puzzle, so items per second are puzzles per second.
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()));
    st.counters["puzzles"] = static_cast<double>(set.size());
}

}  // namespace

// The two runs of a set differ only in maxSolutions, so their rates show what the higher limit
// costs.
BENCHMARK_CAPTURE(SolveSet, royle17_max2, std::string("royle17_49158.txt"), 2);
BENCHMARK_CAPTURE(SolveSet, royle17_max10, std::string("royle17_49158.txt"), 10);
BENCHMARK_CAPTURE(SolveSet, top1465_max2, std::string("magictour_top1465.txt"), 2);
BENCHMARK_CAPTURE(SolveSet, top1465_max10, std::string("magictour_top1465.txt"), 10);
BENCHMARK_CAPTURE(SolveSet, forum_hardest_max2, std::string("forum_hardest_1106.txt"), 2);
BENCHMARK_CAPTURE(SolveSet, forum_hardest_max10, std::string("forum_hardest_1106.txt"), 10);

BENCHMARK_MAIN();
