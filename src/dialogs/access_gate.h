#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

// A screen reader's press goes only where a finger could reach: the dimmed shade of an open
// dialog stops it for everything the shade covers and is drawn over, as it stops taps. Shades
// (DialogShade.qml) add themselves while they exist; a control's press action asks Reaches first.
class AccessGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AccessGate(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void AddShade(QQuickItem* shade);
    Q_INVOKABLE void RemoveShade(QQuickItem* shade);
    // Whether a press may reach `item`: no shown shade of its window covers its centre from above.
    Q_INVOKABLE bool Reaches(QQuickItem* item) const;

    // Whether `top` is drawn over `below` (both in one window): children over their parent, and
    // among siblings the higher z, or the later one at equal z.
    static bool DrawnOver(const QQuickItem* top, const QQuickItem* below);

private:
    std::vector<QPointer<QQuickItem>> shades;
};
