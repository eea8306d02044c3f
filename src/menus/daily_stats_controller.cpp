/*
 * Fills the blocks of the daily statistics window when it starts: one block per level, then a last
 * one that sums them. Each gets its number of solves and, if there are any, the age of the latest.
 */
#include "daily_stats_controller.h"

#include "model/unix_time.h"
#include "progress/statistics.h"


DailyStatsController::DailyStatsController(QQuickItem* parent) : StatsWindow(parent) {
    for (int i = 0; i < NUM_BLOCKS; ++i) {
        countText << QString("0");
        statsText << QString();
    }
}

void DailyStatsController::SetStatsText(const QStringList& texts) {
    statsText = texts;
    while (statsText.size() < NUM_BLOCKS) statsText << QString();
    emit statsChanged();
}

void DailyStatsController::Start() {
    LayoutGrid();
    FillStats();
}

QString DailyStatsController::LastSolvedText(int32_t latestDayNum, int32_t today) {
    // Both are day numbers: 100 against a today of 103 gives "3 days ago".
    const int32_t days = today - latestDayNum;
    QString when;
    if (days == 0) {
        when = tr("Today");
    } else if (days == 1) {
        when = tr("Yesterday");
    } else {
        when = tr("%1 days ago").arg(days);
    }
    return tr("Last solved\n%1").arg(when);
}

void DailyStatsController::FillStats() {
    const int32_t today = UnixTime::LocalTimeDays();
    Statistics::Stats total;
    for (int index = 0; index < NUM_BLOCKS; ++index) {
        Statistics::Stats s;
        if (index < NUM_BLOCKS - 1) {
            s = Statistics::GetStats(index);
            total.Add(s);
        } else {
            // The last block, index 5, comes after levels 0 to 4 have been added up.
            s = total;
        }
        countText[index] = QString::number(s.numSolves);
        // Blocks without a solve keep the text set through SetStatsText.
        if (s.numSolves > 0) statsText[index] = LastSolvedText(s.latestDayNum, today);
    }
    emit statsChanged();
}
