#pragma once

#include <QMarginsF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

// What the game's start-up flags ask for (AppFlags in the program reads them).
class AppOptions {
public:
    // A phone-shaped window in portrait.
    static constexpr QSize DEFAULT_SIZE{390, 844};
    static constexpr double DEFAULT_SCREENSHOT_DELAY = 1.0;

    QString dataDir;                // empty: the player's data folder (DataFolder)
    QSize windowSize = DEFAULT_SIZE;
    QMarginsF safeAreaInsets;       // simulated insets of the display, in window units
    QString screenshotFile;         // empty: no screenshot
    double screenshotAfter = DEFAULT_SCREENSHOT_DELAY;
    std::optional<QString> region;  // overrides the device's region code
    std::optional<QString> language;
    // Answers of a simulated Android bridge (SimulatedAndroidBridge::FromSetting); none: the
    // bridge of a system without Android.
    std::optional<QString> androidBridge;
    // --start-puzzle MODE:LEVEL opens the puzzle screen right after start-up, in slot 1 of the
    // game mode (1 Plain ... 5 Solver, or its name), with a new puzzle of that level (1-5, or
    // its name; 0 resumes the slot's stored puzzle).
    struct StartPuzzle {
        int mode = 1;
        int level = 0;
    };
    std::optional<StartPuzzle> startPuzzle;
    bool signInFails = false;  // --sign-in fail: the game services refuse every sign-in
    // --ads SETTING: how the house advert network behaves (checked by the program, which knows
    // the network); none: its defaults.
    std::optional<QString> ads;
    // --startup-time: print how long after the process started the first frame was drawn, then
    // quit (start-up measurements).
    bool reportStartupTime = false;
    // --random-seed N: the looks drawn at random (the menu's background grids, the win's order of
    // cells) start from N instead of the clock, so that screenshots repeat. Puzzles never depend on it.
    std::optional<uint32_t> randomSeed;
    bool showHelp = false;
    bool showVersion = false;
};
