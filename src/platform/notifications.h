#pragma once

#include <QVariant>

class QObject;
class QQuickItem;

// Named notifications between views. An operation is a Q_INVOKABLE method of a controller with
// no parameter or one (QML functions cannot have the game's PascalCase names); the one argument is converted to the parameter's type (a QVariant
// parameter takes it as it is), and a method without parameters ignores it. Signals are never
// operations. A view that lacks the operation is skipped: a missing receiver is no error.
class Notifications {
public:
    // Runs `operation` on `view` and then on every ancestor item that has it, from the sender
    // upward. Returns how many ran.
    static int SendUp(QQuickItem* view, const char* operation, const QVariant& arg = {});
    // Runs `operation` on `target` only. Returns whether it ran.
    static bool SendTo(QObject* target, const char* operation, const QVariant& arg = {});
};
