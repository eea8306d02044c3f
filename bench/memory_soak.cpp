// Resident memory over a long run, sampled every EVERY iterations, for one of two workloads:
//   scenes   the main menu and the puzzle screen in turn, as the player goes (the stored puzzle
//            resumed, an entry and its undo, Exit), each frame drawn (offscreen, software);
//   puzzles  puzzles made from seeds of every level and played through the model's operations
//            (stored as a new game, notes, a wrong entry, undo, clear, every digit to the win,
//            statistics and the stored game state), without a window.
// Prints each sample, the first and last, and the slope of a least-squares line through the
// samples after the first (the warm-up), in KiB per EVERY iterations. Views still alive are
// counted with each sample in the scenes workload. Under LeakSanitizer the run ends cleanly so
// that whatever is still unreachable at exit is reported.
//   memory_soak scenes|puzzles [ITERATIONS=1000] [EVERY=100]
#include "bench_game.h"
#include "process_stats.h"

#include "model/game_manager.h"
#include "model/puzzle.h"
#include "platform/preference_store.h"
#include "platform/sqlite_preference_store.h"
#include "platform/view.h"
#include "progress/statistics.h"
#include "screen/puzzle_controller.h"
#include "screen/toolbar_controller.h"
#include "dialogs/game_manager_controller.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(NumerellaPlugin)

namespace {

struct Sample {
    int iteration;
    int64_t residentKb;
    int views;
};

// KiB per `every` iterations of the least-squares line through the samples after the first.
double Slope(const std::vector<Sample>& samples, int every) {
    if (samples.size() < 3) return 0.0;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        const double x = static_cast<double>(samples[i].iteration) / every;
        const double y = static_cast<double>(samples[i].residentKb);
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double d = n * sxx - sx * sx;
    return d == 0 ? 0.0 : (n * sxy - sx * sy) / d;
}

// Runs `step` for each iteration (false ends the run as failed) and samples every `every`.
bool Soak(int iterations, int every, bool countViews, const std::function<bool(int)>& step) {
    std::vector<Sample> samples;
    for (int i = 1; i <= iterations; ++i) {
        if (!step(i)) {
            std::fprintf(stderr, "iteration %d failed\n", i);
            return false;
        }
        if (i % every == 0) {
            samples.push_back({i, ProcessStats::ResidentKb(), View::LiveCount()});
            std::printf("iteration %5d: resident %7lld KiB", i, static_cast<long long>(samples.back().residentKb));
            if (countViews) std::printf(", %d views", samples.back().views);
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    if (samples.empty()) return true;
    std::printf("resident first %lld KiB, last %lld KiB, slope after warm-up %.1f KiB per %d iterations\n",
                static_cast<long long>(samples.front().residentKb), static_cast<long long>(samples.back().residentKb),
                Slope(samples, every), every);
    std::printf("peak resident %lld KiB\n", static_cast<long long>(ProcessStats::PeakResidentKb()));
    return true;
}

// Menu -> puzzle screen -> menu, each change through the game manager's scene loading.
bool SceneChanges(int iterations, int every) {
    BenchGame game(FrameLoop::Drive::Manual);
    if (!game.Start()) return false;
    GameManager::mode = GameManager::GameMode::Plain;
    GameManager::puzzleSlot = 1;
    bool first = true;
    return Soak(iterations, every, true, [&](int) {
        // A new Medium puzzle the first time, the stored one from then on.
        GameManagerController::StartPuzzle(first ? 3 : 0);
        first = false;
        if (!game.FramesUntilScene(QStringLiteral("Puzzle"))) return false;
        auto* screen = game.Find<PuzzleController>(QStringLiteral("PuzzleScreen"));
        const Puzzle* puzzle = screen ? screen->CurrentPuzzle() : nullptr;
        if (!puzzle) return false;
        int open = 0;
        while (open < Puzzle::NUM_CELLS && puzzle->cellValues[open] != 0) ++open;
        if (open < Puzzle::NUM_CELLS) {
            screen->CellSelected(open);
            screen->KeyPressed(puzzle->solution[open] % 9 + 1);
            game.Frame();
            screen->ToolClicked(static_cast<int>(ToolbarController::Tool::Undo));
            game.Frame();
        }
        screen->ToolClicked(static_cast<int>(ToolbarController::Tool::Exit));
        return game.FramesUntilScene(QStringLiteral("MainMenu"));
    });
}

// One enters `digit` (0 erases) into `cell` as the puzzle screen does.
void Enter(Puzzle& puzzle, int cell, int digit) {
    if (digit != puzzle.cellValues[cell]) puzzle.RecordUndo(cell, true);
    puzzle.cellValues[cell] = digit;
    puzzle.hint = -1;
    puzzle.Check(true);
}

// One puzzle from its new game to the win.
bool PlayPuzzle(int i) {
    const int32_t seed = 5 * (1000 + i) + i % 5;
    Puzzle puzzle(seed);
    GameManager::puzzleSlot = std::max(1, static_cast<int32_t>(puzzle.clueInfo.level));
    GameManager::SavePuzzle(puzzle);
    std::vector<int> open;
    for (int c = 0; c < Puzzle::NUM_CELLS; ++c) {
        if (puzzle.cellValues[c] == 0) open.push_back(c);
    }
    if (open.size() < 3) return false;

    puzzle.started = true;
    Statistics::RecordStart(puzzle);
    GameManager::SaveState();
    for (int k = 0; k < 3; ++k) {
        puzzle.RecordUndo(open[k], true);
        puzzle.noteMasks[open[k]] ^= 1 << k;
    }
    Enter(puzzle, open[0], puzzle.solution[open[0]] % 9 + 1);
    puzzle.PerformUndo();
    puzzle.Check(false);
    puzzle.Clear(false);
    GameManager::SavePuzzle(puzzle);

    for (size_t k = 0; k < open.size(); ++k) {
        Enter(puzzle, open[k], puzzle.solution[open[k]]);
        if (k % 10 == 9) GameManager::SavePuzzle(puzzle);  // the autosave
    }
    if (!puzzle.solved) return false;
    GameManager::SavePuzzle(puzzle);
    Statistics::RecordFinish(puzzle);
    GameManager::SaveState();
    return true;
}

bool Puzzles(int iterations, int every) {
    QTemporaryDir dataDir;
    PreferenceStore::Install(std::make_shared<SqlitePreferenceStore>(dataDir.path().toStdString()));
    ProcessState::ResetAll();
    GameManager::mode = GameManager::GameMode::Plain;
    const bool ok = Soak(iterations, every, false, PlayPuzzle);
    PreferenceStore::Instance().Flush();
    PreferenceStore::Install(nullptr);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string workload = argc > 1 ? argv[1] : "";
    const int iterations = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
    const int every = argc > 3 ? std::max(1, std::atoi(argv[3])) : 100;
    if (workload != "scenes" && workload != "puzzles") {
        std::fputs("usage: memory_soak scenes|puzzles [ITERATIONS] [EVERY]\n", stderr);
        return 2;
    }
    BenchGame::PrepareEnvironment();
    QGuiApplication qtApp(argc, argv);
    const bool ok = workload == "scenes" ? SceneChanges(iterations, every) : Puzzles(iterations, every);
    return ok ? 0 : 1;
}
