#pragma once

#include "platform/app_options.h"

#include <QString>
#include <QStringList>

// The program's start-up flags: one list of them, read with QCommandLineParser and written out
// as the usage text.
class AppFlags {
public:
    // The longest value a flag takes, in bytes: the longest path the system opens.
    static constexpr qsizetype MAX_VALUE_LENGTH = 4096;
    // The largest window side --size accepts, in pixels.
    static constexpr int MAX_WINDOW_SIDE = 4096;

    struct Result {
        AppOptions options;
        QString error;  // empty when the flags were fine
    };

    // Reads the flags after the program name; a malformed, unknown or overlong flag, or an
    // argument that is no flag, gives an error text.
    static Result Parse(const QStringList& arguments);
    static QString Usage();
};
