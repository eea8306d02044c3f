#pragma once

#include "platform/view.h"

#include <QString>
#include <QStringList>

// The Plain statistics window: one block per level and one for all levels together.
class PlainStatsController : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList statsText READ StatsText NOTIFY statsChanged)
    Q_PROPERTY(int columns READ Columns NOTIFY columnsChanged)

public:
    static constexpr int NUM_BLOCKS = 6;

    explicit PlainStatsController(QQuickItem* parent = nullptr);

    QStringList StatsText() const { return statsText; }
    int Columns() const { return columns; }

    // Destroys the window and brings the menu back.
    Q_INVOKABLE void CloseStats();

signals:
    void statsChanged();
    void columnsChanged();

protected:
    void Start() override;
    void Update() override;
    void OnRectSizeChanged() override;

private:
    void LayoutGrid();
    void FillStats();

    QStringList statsText;
    int columns = 2;
};
