#pragma once

#include "platform/routine.h"

#include "menus/stats_window.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The pyramid statistics window: per tower the bricks solved of those opened, the total time,
// and a bar that grows to the solved share.
class SagaStatsController : public StatsWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList towerNames READ TowerNames CONSTANT)
    Q_PROPERTY(QVariantList towerColors READ TowerColors CONSTANT)
    Q_PROPERTY(QStringList solvedText READ SolvedText NOTIFY statsChanged)
    Q_PROPERTY(QStringList timeText READ TimeText NOTIFY statsChanged)
    // Per tower, how much of its bar is filled (0-1).
    Q_PROPERTY(QVariantList fillImage READ FillImage NOTIFY fillChanged)

public:
    // The bars grow in this many steps, one every FILL_STEP_SECS.
    static constexpr int FILL_STEPS = 36;
    static constexpr double FILL_STEP_SECS = 0.05;

    explicit SagaStatsController(QQuickItem* parent = nullptr);

    QStringList SolvedText() const { return solvedText; }
    QStringList TimeText() const { return timeText; }
    QVariantList FillImage() const;

    static QStringList TowerNames();
    static QVariantList TowerColors();

signals:
    void statsChanged();
    void fillChanged();

protected:
    void Start() override;

private:
    void FillStats();
    Routine FillBars();

    QStringList solvedText;
    QStringList timeText;
    QList<double> fills;
};
