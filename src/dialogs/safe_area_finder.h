#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Finds the "SafeArea" child of a canvas (the view a SafeAreaChecker fits), the same child
// UIUtils::FindSafeArea finds, for a panel that keeps its controls inside it:
//     PanelArea { id: safe; canvas: panel.parent; panelHeight: panel.height }
class SafeAreaFinder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* canvas READ Canvas WRITE SetCanvas NOTIFY areaChanged)
    // The canvas's safe area, or none.
    Q_PROPERTY(QQuickItem* area READ Area NOTIFY areaChanged)

public:
    explicit SafeAreaFinder(QObject* parent = nullptr);

    QQuickItem* Canvas() const { return canvas; }
    void SetCanvas(QQuickItem* value);
    QQuickItem* Area() const { return area; }

signals:
    void areaChanged();

private:
    // Looks the child up again (the canvas's children change as it is built).
    void Update();

    QPointer<QQuickItem> canvas;
    QPointer<QQuickItem> area;
    QMetaObject::Connection childrenWatch;
};
