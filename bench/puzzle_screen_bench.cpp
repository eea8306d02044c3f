// Times the puzzle screen offscreen (software drawing), median and 95th percentile:
//   1. one key entry on a full board: the key press, the frame that handles it (entry, check,
//      refresh of the 81 cells, keypad and toolbar) and the drawing of the next frame;
//   2. the screen's start with a stored puzzle: the scene made and started, and its first frame
//      drawn.
// The bar for both is one frame at 60 Hz (16.7 ms).
//   puzzle_screen_bench [ENTRIES] [STARTS] [WxH] [other | first]
// ENTRIES 0 times the starts only; "other" stores another puzzle before every other start, so that
// the screen never opens on the board it showed last. "first" times only the screen's first start
// after the main menu has idled for a second of frames, and prints that one time.
#include "engine/sudoku_utils.h"
#include "model/game_manager.h"
#include "model/puzzle.h"
#include "platform/app.h"
#include "platform/engine_clock.h"
#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "screen/puzzle_controller.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

Q_IMPORT_QML_PLUGIN(NumerellaPlugin)

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double median, p95;
};

Figures Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<size_t>(q * (ms.size() - 1) + 0.5))];
    };
    return {at(0.5), at(0.95)};
}

double TimeMs(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// One frame of the engine, then the window drawn.
void FrameAndDraw(App& app) {
    EngineClock::Advance(FrameLoop::FRAME_INTERVAL);
    app.Frames().Tick();
    QCoreApplication::processEvents();
    const QImage image = app.Window()->grabWindow();
    if (image.isNull()) std::fputs("warning: the window could not be drawn\n", stderr);
}

void PressKey(App& app, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(app.Window(), &press);
    QCoreApplication::sendEvent(app.Window(), &release);
}

// A Medium puzzle with every cell filled but `open`, which takes the entries.
Puzzle FullBoard(int& open, int32_t seed = 12347) {
    Puzzle puzzle(seed);
    open = -1;
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        if (puzzle.cellValues[i] != 0) continue;
        if (open < 0) {
            open = i;
            continue;
        }
        puzzle.cellValues[i] = puzzle.solution[i];
    }
    puzzle.started = true;
    puzzle.Check(false);
    return puzzle;
}

PuzzleController* OpenPuzzleScene(App& app) {
    app.Scenes().LoadSceneNow(QStringLiteral("Puzzle"));
    app.Frames().RunPendingStarts();
    Scene* scene = app.Scenes().ActiveScene();
    return scene ? scene->findChild<PuzzleController*>(QStringLiteral("PuzzleScreen")) : nullptr;
}

// One start of the puzzle screen from the menu with the stored puzzle: the milliseconds until the
// scene is made and started, and until its first frame is drawn.
struct StartTimes {
    double opened;
    double drawn;
};

StartTimes TimeOneStart(App& app) {
    GameManager::puzzleLevel = 0;
    const auto begin = Clock::now();
    if (!OpenPuzzleScene(app)) std::fputs("warning: no puzzle screen\n", stderr);
    const auto opened = Clock::now();
    FrameAndDraw(app);
    const auto drawn = Clock::now();
    return {std::chrono::duration<double, std::milli>(opened - begin).count(),
            std::chrono::duration<double, std::milli>(drawn - begin).count()};
}

}  // namespace

int main(int argc, char** argv) {
    const int entries = argc > 1 ? (std::atoi(argv[1]) <= 0 ? 0 : std::max(10, std::atoi(argv[1]))) : 300;
    const int starts = argc > 2 ? std::max(5, std::atoi(argv[2])) : 40;
    QSize size(390, 844);
    if (argc > 3) std::sscanf(argv[3], "%dx%d", &size.rwidth(), &size.rheight());
    const bool alternate = argc > 4 && std::string_view(argv[4]) == "other";
    const bool firstOnly = argc > 4 && std::string_view(argv[4]) == "first";

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication qtApp(argc, argv);
    Log::SetSink([](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) std::fprintf(stderr, "warning: %s\n", line.c_str());
    });
    EngineClock::SetManual(0.0);
    PreferenceStore::Install(std::make_shared<MemoryPreferenceStore>());
    ProcessState::ResetAll();

    AppOptions options;
    options.windowSize = size;
    App app(options, FrameLoop::Drive::Manual);
    app.Window()->show();
    if (!app.Start()) return 1;
    Settle();

    int open = -1;
    GameManager::mode = GameManager::GameMode::Plain;
    GameManager::puzzleSlot = 1;
    GameManager::puzzleLevel = 0;
    Puzzle board = FullBoard(open);
    int otherOpen = -1;
    Puzzle other = FullBoard(otherOpen, 54321);
    GameManager::SavePuzzle(board);

    if (firstOnly) {
        // The menu idles: its frames, and the event loop's turns between them.
        for (int i = 0; i < 60; ++i) {
            FrameAndDraw(app);
            Settle();
        }
        const StartTimes first = TimeOneStart(app);
        std::printf("first screen start after the menu idled: %6.2f ms (scene made and started %6.2f ms)\n",
                    first.drawn, first.opened);
        return 0;
    }

    // The screen's start with the stored puzzle.
    std::vector<double> startMs, openMs, drawMs;
    for (int i = 0; i < starts + 3; ++i) {
        if (alternate) GameManager::SavePuzzle(i % 2 == 0 ? board : other);
        app.Scenes().LoadSceneNow(QStringLiteral("MainMenu"));
        Settle();
        const StartTimes times = TimeOneStart(app);
        if (i >= 3) {  // the first starts warm the caches
            startMs.push_back(times.drawn);
            openMs.push_back(times.opened);
            drawMs.push_back(times.drawn - times.opened);
        }
        Settle();
    }

    // Key entries on the full board: a wrong digit into the open cell, then its erasure, with
    // the cell selected before each (not timed).
    std::vector<double> keyMs;
    if (entries > 0) {
        GameManager::SavePuzzle(board);
        GameManager::puzzleLevel = 0;
        PuzzleController* screen = OpenPuzzleScene(app);
        if (!screen || !screen->CurrentPuzzle() || screen->CurrentPuzzle()->cellValues != board.cellValues) {
            std::fputs("the puzzle screen did not open the stored board\n", stderr);
            return 1;
        }
        FrameAndDraw(app);
        const int wrong = screen->CurrentPuzzle()->solution[open] % 9 + 1;
        int missed = 0;
        for (int i = 0; i < entries + 10; ++i) {
            screen->CellSelected(open);
            FrameAndDraw(app);
            const Qt::Key key = static_cast<Qt::Key>(Qt::Key_0 + (i % 2 == 0 ? wrong : 0));
            const double ms = TimeMs([&] {
                PressKey(app, key);
                FrameAndDraw(app);
            });
            if (i >= 10) keyMs.push_back(ms);
            if (screen->CurrentPuzzle()->cellValues[open] != (i % 2 == 0 ? wrong : 0)) ++missed;
        }
        if (missed > 0) std::fprintf(stderr, "warning: %d entries did not arrive\n", missed);
    }

    const Figures start = Summarise(startMs);
    std::printf("window %dx%d, software drawing offscreen; bar: 16.7 ms (one 60 Hz frame)\n", size.width(),
                size.height());
    if (!keyMs.empty()) {
        const Figures key = Summarise(keyMs);
        std::printf("key entry to drawn frame   (%4zu entries): median %6.2f ms  p95 %6.2f ms\n", keyMs.size(),
                    key.median, key.p95);
    }
    std::printf("screen start, %s (%3zu starts): median %6.2f ms  p95 %6.2f ms\n",
                alternate ? "puzzles in turn" : "stored puzzle", startMs.size(), start.median, start.p95);
    const Figures opening = Summarise(openMs);
    const Figures drawing = Summarise(drawMs);
    std::printf("  of which the scene made and started: median %6.2f ms  p95 %6.2f ms\n", opening.median, opening.p95);
    std::printf("           its first frame drawn:       median %6.2f ms  p95 %6.2f ms\n", drawing.median, drawing.p95);
    return 0;
}
