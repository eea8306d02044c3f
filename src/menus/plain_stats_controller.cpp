#include "plain_stats_controller.h"

#include "model/format_num.h"
#include "progress/statistics.h"


#include <array>
#include <string>

namespace {
QString TimeText(int64_t secs, int32_t solves) {
    return solves >= 1 ? QString::fromStdString(FormatNum::FormatSecs(secs, 60)) : QString("-");
}

QString BlockText(const Statistics::Stats& s) {
    const int32_t n = s.numSolves;
    const int64_t average = n >= 1 ? s.totalTime / n : 0;
    return QString("Total Solved:    %1\nAverage Time:  %2\nFastest Time:    %3\nLatest Time:      %4")
        .arg(n)
        .arg(TimeText(average, n), TimeText(s.fastestTime, n), TimeText(s.latestTime, n));
}
}  // namespace

PlainStatsController::PlainStatsController(QQuickItem* parent) : StatsWindow(parent) {}

void PlainStatsController::Start() {
    LayoutGrid();
    FillStats();
}

void PlainStatsController::FillStats() {
    Statistics::Stats total;
    QStringList texts;
    for (int index = 0; index < NUM_BLOCKS - 1; ++index) {
        const Statistics::Stats& s = Statistics::GetStats(index);
        total.Add(s);
        texts << BlockText(s);
    }
    texts << BlockText(total);
    statsText = texts;
    emit statsChanged();
}
