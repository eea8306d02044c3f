#pragma once

#include "platform/view.h"

// The common part of the statistics windows: their blocks laid out three to a row when the
// window is wide and two when it is tall, and closing by the button or the back key, which
// brings the menu below back.
class StatsWindow : public View {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int columns READ Columns NOTIFY columnsChanged)

public:
    explicit StatsWindow(QQuickItem* parent = nullptr);

    int Columns() const { return columns; }

    // Destroys the window and sends "WindowClosed" up to the menu.
    Q_INVOKABLE void CloseStats();

signals:
    void columnsChanged();

protected:
    void Update() override;
    void OnRectSizeChanged() override;
    void LayoutGrid();

private:
    int columns = 2;
};
