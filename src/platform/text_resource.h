#pragma once

#include <QString>

// Text files shipped inside the program (Qt resources under :/assets/), such as the help text.
class TextResource {
public:
    static constexpr const char* ROOT = ":/assets/";

    // The UTF-8 text of the resource `name` (a path below the root); empty, with a warning in
    // the log, when there is none.
    static QString Load(const QString& name);
    static bool Exists(const QString& name);
};
