#pragma once

#include <QMarginsF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The game's start-up flags.
class AppOptions {
public:
    // A phone-shaped window in portrait.
    static constexpr QSize DEFAULT_SIZE{390, 844};
    static constexpr double DEFAULT_SCREENSHOT_DELAY = 1.0;

    QString dataDir;                // empty: the platform's app-data folder
    QSize windowSize = DEFAULT_SIZE;
    QMarginsF safeAreaInsets;       // simulated insets of the display, in window units
    QString screenshotFile;         // empty: no screenshot
    double screenshotAfter = DEFAULT_SCREENSHOT_DELAY;
    std::optional<QString> region;  // overrides the device's region code
    std::optional<QString> language;
    bool showHelp = false;

    struct Result;
    // Reads the flags after the program name; a malformed or unknown flag gives an error text.
    static Result Parse(const QStringList& arguments);
    static QString Usage();
};

struct AppOptions::Result {
    AppOptions options;
    QString error;  // empty when the flags were fine
};
