// The game on its own frame timer and Qt's event loop, offscreen with software drawing, as the
// numerella program runs it, for what a run costs the machine:
//   menu | paused | puzzle   after SETTLE seconds on the main menu, a paused puzzle screen or a
//                            running one, the processor time used over the next SECONDS
//                            (utime + stime of /proc/self/stat), as a share of one core;
//   session                  a scripted visit: main menu, a new Medium puzzle with a few
//                            entries, the settings panel (cells and table changed) over it,
//                            back to the menu, the settings panel there; then the peak
//                            resident memory (VmHWM).
//   game_session menu|paused|puzzle|session [SECONDS=10] [SETTLE=3]
#include "bench_game.h"
#include "process_stats.h"

#include "model/puzzle.h"
#include "screen/keypad_controller.h"
#include "screen/puzzle_controller.h"
#include "screen/toolbar_controller.h"
#include "dialogs/game_manager_controller.h"
#include "menus/settings_controller.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(NumerellaPlugin)

namespace {

// Runs each step after its delay in seconds, one after another.
struct Step {
    double delay;
    std::function<void()> action;
};

void RunSteps(std::vector<Step> steps, size_t from = 0) {
    if (from >= steps.size()) return;
    const int ms = static_cast<int>(steps[from].delay * 1000.0);
    QTimer::singleShot(ms, QCoreApplication::instance(), [steps = std::move(steps), from]() mutable {
        steps[from].action();
        RunSteps(std::move(steps), from + 1);
    });
}

PuzzleController* Screen(BenchGame& game) { return game.Find<PuzzleController>(QStringLiteral("PuzzleScreen")); }

void Fail(const char* what) {
    std::fprintf(stderr, "game_session: %s\n", what);
    QCoreApplication::exit(1);
}

// A few entries as a player makes them: select an open cell, type its digit.
void PlaySome(BenchGame& game, int entries) {
    PuzzleController* screen = Screen(game);
    const Puzzle* puzzle = screen ? screen->CurrentPuzzle() : nullptr;
    if (!puzzle) return Fail("no puzzle on the puzzle screen");
    for (int c = 0; c < Puzzle::NUM_CELLS && entries > 0; ++c) {
        if (puzzle->cellValues[c] != 0) continue;
        screen->CellSelected(c);
        screen->KeyPressed(puzzle->solution[c]);
        --entries;
    }
}

SettingsController* Settings() { return qobject_cast<SettingsController*>(GameManagerController::settingsPanel.data()); }

void ChangeSettings() {
    GameManagerController::ShowSettings();
    SettingsController* settings = Settings();
    if (!settings) return Fail("no settings panel");
    settings->SelectCells(1);
    settings->SelectTable(1);
}

void CloseSettings() {
    if (SettingsController* settings = Settings()) settings->CloseSettings();
}

void StartMediumPuzzle() {
    GameManager::mode = GameManager::GameMode::Plain;
    GameManager::puzzleSlot = 1;
    GameManagerController::StartPuzzle(3);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    const double seconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 10.0;
    const double settle = argc > 3 ? std::max(0.0, std::atof(argv[3])) : 3.0;
    if (what != "menu" && what != "paused" && what != "puzzle" && what != "session") {
        std::fputs("usage: game_session menu|paused|puzzle|session [SECONDS] [SETTLE]\n", stderr);
        return 2;
    }
    BenchGame::PrepareEnvironment();
    QGuiApplication qtApp(argc, argv);
    BenchGame game(FrameLoop::Drive::Automatic);
    if (!game.Start()) return 1;

    std::vector<Step> steps;
    if (what == "session") {
        steps = {{1.0, StartMediumPuzzle},
                 {1.0, [&] { PlaySome(game, 5); }},
                 {1.0, ChangeSettings},
                 {1.0, CloseSettings},
                 {0.5,
                  [&] {
                      if (PuzzleController* screen = Screen(game)) {
                          screen->ToolClicked(static_cast<int>(ToolbarController::Tool::Exit));
                      }
                  }},
                 {1.0, ChangeSettings},
                 {1.0, CloseSettings},
                 {1.0, [&] {
                      if (game.SceneName() != u"MainMenu") return Fail("the session did not end on the main menu");
                      std::printf("peak resident %lld KiB, resident now %lld KiB\n",
                                  static_cast<long long>(ProcessStats::PeakResidentKb()),
                                  static_cast<long long>(ProcessStats::ResidentKb()));
                      QCoreApplication::quit();
                  }}};
    } else {
        if (what != "menu") {
            steps.push_back({0.5, StartMediumPuzzle});
            steps.push_back({1.0, [&, what] {
                                 PuzzleController* screen = Screen(game);
                                 if (!screen || !screen->Keypad()) return Fail("no puzzle screen");
                                 if (what == "paused") screen->Keypad()->PausePressed();
                             }});
        }
        // The processor time, engine frames and frames drawn at the start of the measurement.
        struct Window {
            double cpu = 0.0;
            int64_t ticks = 0;
            int64_t drawn = 0;
            std::chrono::steady_clock::time_point start;
        };
        auto window = std::make_shared<Window>();
        auto drawn = std::make_shared<int64_t>(0);
        QObject::connect(game.GetApp().Window(), &QQuickWindow::frameSwapped, [drawn] { ++*drawn; });
        steps.push_back({settle, [&game, window, drawn] {
                             window->cpu = ProcessStats::CpuSeconds();
                             window->ticks = game.GetApp().Frames().FrameCount();
                             window->drawn = *drawn;
                             window->start = std::chrono::steady_clock::now();
                         }});
        steps.push_back({seconds, [&game, window, drawn, what] {
                             const double used = ProcessStats::CpuSeconds() - window->cpu;
                             const double elapsed =
                                 std::chrono::duration<double>(std::chrono::steady_clock::now() - window->start).count();
                             std::printf("%s: %.2f %% of one core (%.2f s of processor time in %.1f s; %lld engine "
                                         "frames, %lld frames drawn)\n",
                                         what.c_str(), 100.0 * used / elapsed, used, elapsed,
                                         static_cast<long long>(game.GetApp().Frames().FrameCount() - window->ticks),
                                         static_cast<long long>(*drawn - window->drawn));
                             QCoreApplication::quit();
                         }});
    }
    RunSteps(std::move(steps));
    return qtApp.exec();
}
