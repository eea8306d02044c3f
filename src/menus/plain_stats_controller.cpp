/*
 * Builds the statistics window's table as text, one list of values per block. FillStats turns each
 * level's record into a row list while adding it to a running total, which becomes the last block.
 * The order of values in RowValues must match that of StatsLabels.
 */
#include "plain_stats_controller.h"

#include "model/format_num.h"
#include "progress/statistics.h"


#include <array>
#include <string>

namespace {
QString TimeText(int64_t secs, int32_t solves) {
    return solves >= 1 ? QString::fromStdString(FormatNum::FormatSecs(secs, 60)) : QString("-");
}

QStringList RowValues(const Statistics::Stats& s) {
    const int32_t n = s.numSolves;
    // Whole seconds, rounded down: 100 seconds over 3 solves gives 33. No solves gives 0, which
    // TimeText shows as a dash.
    const int64_t average = n >= 1 ? s.totalTime / n : 0;
    return {QString::number(n), TimeText(average, n), TimeText(s.fastestTime, n), TimeText(s.latestTime, n)};
}
}  // namespace

PlainStatsController::PlainStatsController(QQuickItem* parent) : StatsWindow(parent) {}

void PlainStatsController::Start() {
    LayoutGrid();
    FillStats();
}

void PlainStatsController::FillStats() {
    Statistics::Stats total;
    values.clear();
    for (int index = 0; index < NUM_BLOCKS - 1; ++index) {
        const Statistics::Stats& s = Statistics::GetStats(index);
        total.Add(s);
        values << RowValues(s);
    }
    // Appended after levels 0 to 4, so it lands at index 5.
    values << RowValues(total);
    emit statsChanged();
}

QStringList PlainStatsController::StatsLabels() { return {"Total Solved", "Average Time", "Fastest Time", "Latest Time"}; }

QVariantList PlainStatsController::StatsValues() const {
    QVariantList list;
    for (const QStringList& block : values) list << QVariant(block);
    return list;
}
