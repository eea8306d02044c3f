#pragma once

#include "menus/stats_window.h"

#include <QString>
#include <QStringList>

// The Plain statistics window: one block per level and one for all levels together.
class PlainStatsController : public StatsWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList statsText READ StatsText NOTIFY statsChanged)

public:
    static constexpr int NUM_BLOCKS = 6;

    explicit PlainStatsController(QQuickItem* parent = nullptr);

    QStringList StatsText() const { return statsText; }

signals:
    void statsChanged();

protected:
    void Start() override;

private:
    void FillStats();

    QStringList statsText;
};
