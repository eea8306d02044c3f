#pragma once

#include "menus/stats_window.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The daily statistics window: for each level and for all levels together, the stars earned
// and when the latest was.
class DailyStatsController : public StatsWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList countText READ CountText NOTIFY statsChanged)
    // The template gives the texts of blocks without a solve.
    Q_PROPERTY(QStringList statsText READ StatsText WRITE SetStatsText NOTIFY statsChanged)

public:
    static constexpr int NUM_BLOCKS = 6;

    explicit DailyStatsController(QQuickItem* parent = nullptr);

    QStringList CountText() const { return countText; }
    QStringList StatsText() const { return statsText; }
    void SetStatsText(const QStringList& texts);

    // "Last solved\n" and how long ago `latestDayNum` was from `today`.
    static QString LastSolvedText(int32_t latestDayNum, int32_t today);

signals:
    void statsChanged();

protected:
    void Start() override;

private:
    void FillStats();

    QStringList countText;
    QStringList statsText;
};
