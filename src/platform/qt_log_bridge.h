#pragma once

// Sends Qt's own messages (and QML's console) to the game's log: debug and info messages as
// plain lines, warnings and errors at the warning level, each naming its category unless it is
// Qt's default one.
class QtLogBridge {
public:
    static void Install();
    static void Uninstall();
};
