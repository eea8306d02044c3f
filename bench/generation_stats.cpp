// Figures of puzzle generation: time per clock-seeded puzzle of each level (median and 95th
// percentile), the share of requests that reached their level within their tries, and the same
// for daily puzzles.
//   generation_stats [PUZZLES_PER_LEVEL] [DAYS]
#include "model/game_manager.h"
#include "model/puzzle.h"
#include "platform/random.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Figures {
    double medianMs = 0, p95Ms = 0, reachedShare = 0;
};

// Only make(i) runs between the two clock readings; the index lets a caller vary the puzzle from
// call to call.
template <typename Make>
Figures Measure(int count, SudokuInfo::Level level, Make make) {
    std::vector<double> ms;
    int reached = 0;
    for (int i = 0; i < count; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        Puzzle p = make(i);
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        // Adds 1 when the finished puzzle's own level is the one asked for. A puzzle that missed
        // it still counts in the times.
        reached += p.clueInfo.level == level;
    }
    std::sort(ms.begin(), ms.end());
    Figures f;
    // The upper middle of the sorted times: of 200, index 100, the 101st smallest.
    f.medianMs = ms[ms.size() / 2];
    // Of 200 times this is index 190, so nine are ranked above it.
    f.p95Ms = ms[std::min(ms.size() - 1, static_cast<size_t>(ms.size() * 0.95))];
    f.reachedShare = 100.0 * reached / count;
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const int perLevel = argc > 1 ? std::atoi(argv[1]) : 200;
    const int days = argc > 2 ? std::atoi(argv[2]) : 200;
    GameManager::mode = GameManager::GameMode::Plain;
    std::printf("%-8s %-7s %8s %10s %10s %9s\n", "kind", "level", "puzzles", "median ms", "p95 ms", "reached");
    // The number serves both as the enum value and as the index into levelNames, so the two must
    // keep the same order.
    for (int l = 1; l <= 5; ++l) {
        const auto level = static_cast<SudokuInfo::Level>(l);
        const Figures f = Measure(perLevel, level, [&](int) { return Puzzle(level); });
        std::printf("%-8s %-7s %8d %10.3f %10.3f %8.1f%%\n", "random", SudokuInfo::levelNames[l], perLevel,
                    f.medianMs, f.p95Ms, f.reachedShare);
    }
    for (int l = 1; l <= 5; ++l) {
        const auto level = static_cast<SudokuInfo::Level>(l);
        // Days count up from a fixed start, 20000 to 20199 for 200 puzzles, so each run asks for
        // the same dailies.
        const Figures f = Measure(days, level, [&](int i) { return Puzzle(level, 20000 + i); });
        std::printf("%-8s %-7s %8d %10.3f %10.3f %8.1f%%\n", "daily", SudokuInfo::levelNames[l], days,
                    f.medianMs, f.p95Ms, f.reachedShare);
    }
    return 0;
}
