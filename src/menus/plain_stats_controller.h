#pragma once

#include "menus/stats_window.h"

#include <QString>
#include <QList>
#include <QStringList>
#include <QVariantList>

// The Plain statistics window: one block per level and one for all levels together.
class PlainStatsController : public StatsWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList statsLabels READ StatsLabels CONSTANT)
    // Per block, the values of the rows statsLabels names.
    Q_PROPERTY(QVariantList statsValues READ StatsValues NOTIFY statsChanged)

public:
    static constexpr int NUM_BLOCKS = 6;

    explicit PlainStatsController(QQuickItem* parent = nullptr);

    static QStringList StatsLabels();
    QVariantList StatsValues() const;
    // The values of block `index` (0-4 by level, 5 all levels).
    QStringList BlockValues(int index) const { return values.value(index); }

signals:
    void statsChanged();

protected:
    void Start() override;

private:
    void FillStats();

    QList<QStringList> values;
};
