/*
 * Writes the solved and time texts of each tower, then grows the bars step by step. Start runs
 * FillStats before FillBars because FillStats sizes the fills list, which the routine then writes
 * to by index. Both take the solves from Statistics and the open bricks from SagaState.
 */
#include "saga_stats_controller.h"

#include "model/format_num.h"
#include "progress/saga_state.h"
#include "progress/statistics.h"
#include "menus/saga_tower_controller.h"


#include <algorithm>

namespace {
// Bricks of every level the tower has opened, at least those of the first.
int32_t OpenBricks(int tower) { return std::max(SagaState::levelsOpen[tower], 1) * SagaState::NUM_BRICKS; }
}  // namespace

SagaStatsController::SagaStatsController(QQuickItem* parent) : StatsWindow(parent) {}

void SagaStatsController::Start() {
    LayoutGrid();
    FillStats();
    StartRoutine("FillBars", FillBars());
}

void SagaStatsController::FillStats() {
    QStringList solved;
    QStringList times;
    for (int i = 0; i < SagaState::NUM_TOWERS; ++i) {
        const Statistics::Stats& s = Statistics::GetStats(i);
        solved << QString("Solved: %1 / %2").arg(s.numSolves).arg(OpenBricks(i));
        times << QString("Total Time: %1").arg(QString::fromStdString(FormatNum::FormatSecs(s.totalTime, 60)));
    }
    solvedText = solved;
    timeText = times;
    fills = QList<double>(SagaState::NUM_TOWERS, 0.0);
    emit statsChanged();
    emit fillChanged();
}

Routine SagaStatsController::FillBars() {
    for (int step = 1; step <= FILL_STEPS; ++step) {
        co_await WaitSeconds(FILL_STEP_SECS);
        // Each bar stops at the largest whole step its share of solved bricks reaches.
        bool changed = false;
        for (int i = 0; i < SagaState::NUM_TOWERS; ++i) {
            const int64_t solves = Statistics::GetStats(i).numSolves;
            // A bar may reach step / FILL_STEPS once the solves are at least the open levels times
            // step, which is exact only while FILL_STEPS equals NUM_BRICKS. With 2 levels open and
            // 25 solves, step 12 needs 24 and passes, step 13 needs 26 and does not, so the bar
            // rests at 12/36.
            if (solves < int64_t{OpenBricks(i) / SagaState::NUM_BRICKS} * step) continue;
            fills[i] = static_cast<double>(step) / FILL_STEPS;
            changed = true;
        }
        if (changed) emit fillChanged();
    }
}

QVariantList SagaStatsController::FillImage() const {
    QVariantList list;
    for (double f : fills) list << f;
    return list;
}


QStringList SagaStatsController::TowerNames() { return SagaTowerController::TowerNames(); }

QVariantList SagaStatsController::TowerColors() { return SagaTowerController::TowerColors(); }
