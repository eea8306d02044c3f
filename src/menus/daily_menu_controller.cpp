/*
 * Runs the daily menu: it marks the levels done today and opens the puzzle of a level and day.
 * PlayDaily relies on StoredDaily to select the slot, makes and saves a puzzle if that day's is
 * not there, and then starts it.
 */
#include "daily_menu_controller.h"

#include "model/game_manager.h"
#include "model/puzzle.h"
#include "model/unix_time.h"
#include "progress/statistics.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/ui_utils.h"

#include <QColor>

DailyMenuController::DailyMenuController(QQuickItem* parent) : MenuController(parent) {
    landscapeSecondX = 130.0;
}

void DailyMenuController::Start() {
    MenuController::Start();
    // Read once, so that all levels are compared with the same day even if midnight passes during
    // the loop.
    const int32_t today = UnixTime::LocalTimeDays();
    for (int level = 1; level <= NUM_LEVELS && level <= dailyImages.size(); ++level) {
        QQuickItem* picture = dailyImages[level - 1];
        // Levels count from 1, while the statistics and the pictures count from 0.
        if (!picture || Statistics::GetStats(level - 1).latestDayNum != today) continue;
        picture->setProperty("sprite", doneSprite);
        picture->setProperty("color", QColor(Qt::white));
    }
}

// Level 3 uses slot 3 on day 20000 and slot 8 on day 20001.
int32_t DailyMenuController::DailySlot(int level, int32_t dayNum) { return dayNum % 2 != 0 ? level + 5 : level; }

std::optional<Puzzle> DailyMenuController::StoredDaily(int level, int32_t dayNum) {
    GameManager::puzzleSlot = DailySlot(level, dayNum);
    std::optional<Puzzle> stored = GameManager::LoadPuzzle();
    // A slot comes round again every second day, so it may still hold an older puzzle of the same
    // level.
    if (stored && stored->dayNum != dayNum) stored.reset();
    return stored;
}

void DailyMenuController::PlayDaily(int level, int32_t dayNum) {
    if (!IsLevel(level)) return;
    if (!StoredDaily(level, dayNum)) {
        Puzzle puzzle(static_cast<SudokuInfo::Level>(level), dayNum);
        // Saves into the slot that StoredDaily has just set, even though it found no puzzle to
        // return.
        GameManager::SavePuzzle(puzzle);
    }
    GameManagerController::StartPuzzle(0);
}

void DailyMenuController::StartPuzzle(int level) { PlayDaily(level, UnixTime::LocalTimeDays()); }

void DailyMenuController::ShowYesterday() {
    // Set before the request goes up, so the flag is already in place when the Daily menu is shown
    // again.
    GameManager::yesterday = true;
    SendUp("ShowMenu", static_cast<int>(GameManager::GameMode::Daily));
}

void DailyMenuController::ShowStatistics() {
    // Without a window to close, hiding the menu would leave the player with nothing.
    if (!statsTemplate) return;
    SendUp("HideMenu");
    QQuickItem* window = View::Instantiate(statsTemplate, UIUtils::FindCanvas());
    if (auto* view = qobject_cast<View*>(window)) view->SetLocalScale(1.0);
}
